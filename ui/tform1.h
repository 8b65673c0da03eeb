// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui_tform1.h"
#include "windowkey.h"

#include <QWidget>
#include <functional>
#include <memory>

class QMouseEvent;
class QWheelEvent;
class QPrinter;

// The window "Zweifolia": the text field, the hidden share holders and the
// picture area that stacks "Bild 2" on "Bild 1". Its components come from
// the Designer form; its handlers run the pipeline and the drag.
class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT

public:
    // Shows the key share in I1; throws std::runtime_error unless it is 400
    // × 200. A key from a file puts its fingerprint in the window's title.
    explicit TForm1(const WindowKey &key, QWidget *parent = nullptr);

    // Lays the text out, encodes share 2 and draws both shares stacked. Runs
    // on every change of the text and every paint of the picture area.
    void Edit0Change();
    void PaintBox1MouseDown(QMouseEvent *event);
    void PaintBox1MouseMove(QMouseEvent *event);
    void PaintBox1MouseUp(QMouseEvent *event);
    // Moves share 2 ten pixels a notch, up as the wheel turns away from the user.
    void PaintBox1MouseWheel(QWheelEvent *event);
    // Puts share 2 at its start position; runs once, as the window is first shown.
    void FormActivate();
    // Asks for a folder and writes "Bild 1" and "Bild 2" for the field's
    // text there, as bild1.png and bild2.png at the key's pixel size; asks
    // before replacing either, and says where it saved them.
    void saveShares();

    // Asks for a printer and prints the sheets of "Bild 1" and "Bild 2" for
    // the field's text, at true size and the key's pixel size. With the
    // built-in key it asks first whether to print at all.
    void printShares();

    // Asks the user for a folder; empty when they cancel. A folder dialog
    // unless a test puts its own answer here.
    std::function<QString()> chooseFolder;
    // Lets the user set up the printer; false when they cancel. The print
    // dialog unless a test puts its own answer here.
    std::function<bool(QPrinter &)> setUpPrinter;
    // Asks whether to print shares of the built-in key, which everyone who
    // has Velunor has; false when the user says no. A question box unless a
    // test puts its own answer here.
    std::function<bool()> confirmPrintingPublicKey;

protected:
    void showEvent(QShowEvent *event) override;
    // Up and Down move share 2 a pixel, Page Up and Page Down ten; Escape
    // puts it back at its start and ends a drag; Ctrl+S saves the shares and
    // Ctrl+P prints them; F11 shows the picture on the whole screen and
    // back. The text field passes on these keys, which it does not use.
    // Handled as keys, not as shortcuts, they work also where no window
    // manager makes the window active.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyFonts();
    // Names and describes the parts for assistive technology, such as a
    // screen reader, in the desktop's language; the visible texts stay.
    void describeParts();
    // Tells assistive technology where share 2 lies against the key share.
    void describeBild2();
    // Moves share 2 by step pixels, never above the key share, and draws at once.
    void moveBild2(qint64 step);
    void endDrag();
    void toggleFullScreen();
    void runPipeline(QPainter &canvas);
    void encodeBild2();
    bool encodeBild2Before(const QString &action);
    void reportFailure(const QString &message);

    double keyPixelMm; // the side of a key share pixel on paper, in millimetres
    bool activated = false;
    bool failureReportPending = false;
    int wheelAngle = 0; // the part of a wheel notch not yet acted on
};

// Creates the window with the key share that loadKey gives. When it
// throws, shows the error box with its reason and returns null: there is
// never a window with a wrong share.
std::unique_ptr<TForm1> createForm1(const std::function<WindowKey()> &loadKey);
