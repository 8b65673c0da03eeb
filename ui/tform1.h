#pragma once

#include "ui_tform1.h"

#include <QWidget>
#include <memory>

class QMouseEvent;

// The window "Zweifolia": the text field, the hidden share holders and the
// picture area that stacks "Bild 2" on "Bild 1". Its components come from
// the Designer form; its handlers run the pipeline and the drag.
class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT

public:
    // Loads the key share from its stored form into I1; throws
    // std::runtime_error saying what is wrong when it cannot.
    explicit TForm1(const QByteArray &storedKeyShare, QWidget *parent = nullptr);

    // Lays the text out, encodes share 2 and draws both shares stacked. Runs
    // on every change of the text and every paint of the picture area.
    void Edit0Change();
    void PaintBox1MouseDown(QMouseEvent *event);
    void PaintBox1MouseMove(QMouseEvent *event);
    void PaintBox1MouseUp(QMouseEvent *event);
    // Puts share 2 at its start position; runs once, as the window is first shown.
    void FormActivate();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyFonts();
    void runPipeline(QPainter &canvas);
    void reportFailure(const QString &message);

    bool activated = false;
    bool failureReportPending = false;
};

// Creates the window with the key share in its stored form. When the key
// share cannot be loaded, shows the error box and returns null: there is
// never a window with a wrong share.
std::unique_ptr<TForm1> createForm1(const QByteArray &storedKeyShare);
