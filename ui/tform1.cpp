// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform1.h"

#include "dragstate.h"
#include "errorbox.h"
#include "fingerprint.h"
#include "fonts.h"
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "placement.h"
#include "shareencoder.h"
#include "sharefile.h"
#include "sheetfiles.h"
#include "sheetprinter.h"
#include "stackingview.h"
#include "windowscale.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

constexpr int StartTop = 310;          // share 2's y after activation: below the key share
constexpr int WindowFontPixels = 13;   // the window's "Verdana", in logical pixels whatever the dpi
constexpr int HintFontPixels = 12;     // L64's own "Verdana"
const QPoint WindowPosition(431, 40);
constexpr int PageStep = 10;    // pixels share 2 moves for Page Up and Page Down
constexpr int WheelNotch = 120; // a wheel's notch, in Qt's eighths of a degree
constexpr int WheelStep = 10;   // pixels share 2 moves for a notch

} // namespace

TForm1::TForm1(const WindowKey &key, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      keyPixelMm(key.pixelMm)
{
    setupUi(this);
    applyFonts();
    describeParts();
    setFixedSize(Form1ClientSize);
    move(fittedPosition(QRect(WindowPosition, Form1ClientSize), screen()->availableGeometry()));
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    if (key.pixels.width() != KeyShareWidth || key.pixels.height() != KeyShareHeight)
        throw std::runtime_error(tr("The key share is %1 × %2 pixels, but the window shows one of 400 × 200")
                                     .arg(key.pixels.width()).arg(key.pixels.height()).toStdString());
    I1->setPicture(key.pixels);
    // Which key a window shows, so that its shares are not mixed up with another's.
    if (key.fromFile)
        setWindowTitle(QStringLiteral("%1 — key %2").arg(windowTitle(), fingerprint(key.pixels)));
    chooseFolder = [this] { return QFileDialog::getExistingDirectory(this); };
    setUpPrinter = [this](QPrinter &printer) { return QPrintDialog(&printer, this).exec() == QDialog::Accepted; };
    confirmPrintingPublicKey = [this] {
        return QMessageBox::question(this, ApplicationTitle,
                                     tr("Bild 1 is the built-in key share, which everyone who has Velunor has: "
                                        "printed shares of it hide nothing from them. Print them all the same?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };

    Edit0->setFocus();
    Edit0->selectAll();
    // The initial text is already set, so the first run of the pipeline is the first paint.
    connect(Edit0, &QLineEdit::textChanged, this, &TForm1::Edit0Change);
    connect(PaintBox1, &TPaintBox::paint, this, &TForm1::Edit0Change);
    connect(PaintBox1, &TPaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(PaintBox1, &TPaintBox::mouseMove, this, &TForm1::PaintBox1MouseMove);
    connect(PaintBox1, &TPaintBox::mouseUp, this, &TForm1::PaintBox1MouseUp);
    connect(PaintBox1, &TPaintBox::mouseWheel, this, &TForm1::PaintBox1MouseWheel);
    // The picture can be taken and moved.
    PaintBox1->setCursor(Qt::OpenHandCursor);
}

void TForm1::describeParts()
{
    Edit0->setAccessibleName(tr("Text"));
    Edit0->setAccessibleDescription(tr("The text hidden in Bild 2, which changes as you type. Up and Down move Bild 2 by a pixel, "
                                       "Page Up and Page Down by ten, Escape puts it back."));
    PaintBox1->setAccessibleName(tr("Bild 1 and Bild 2"));
    Panel1->setAccessibleName(tr("Text to hide"));
}

void TForm1::describeBild2()
{
    const int below = Bild2Top - KeyShareTop;
    PaintBox1->setAccessibleDescription(below == 0 ? tr("Bild 2 lies exactly on Bild 1: the text shows black on grey.")
                                                   : tr("Bild 2 lies %n pixel(s) below Bild 1. Press Up or Page Up, or drag it up with the "
                                                        "mouse, to lay it on Bild 1.", nullptr, below));
}

// Designer keeps fonts in points; these are pixel heights.
void TForm1::applyFonts()
{
    setFont(verdana(WindowFontPixels));
    L64->setFont(verdana(HintFontPixels));
    Memo1->setFont(messageFont());
}

void TForm1::Edit0Change()
{
    // Qt draws only inside a paint event: outside one, a synchronous repaint
    // calls back here with the canvas, so the picture changes at once.
    if (QPainter *canvas = PaintBox1->canvas())
        runPipeline(*canvas);
    else
        PaintBox1->repaint();
}

void TForm1::runPipeline(QPainter &canvas)
{
    try {
        encodeBild2();
        // Enlarged, each view pixel becomes whole device pixels, never smoothed.
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF shown = PaintBox1->viewRect();
        if (shown != QRectF(PaintBox1->rect()))
            canvas.fillRect(PaintBox1->rect(), Qt::white);
        canvas.drawImage(shown, stackingView(I1->picture(), I2->picture(), Bild2Top, TPaintBox::ViewSize));
    } catch (const std::exception &failure) {
        endDrag();
        reportFailure(QString::fromUtf8(failure.what()));
    }
}

void TForm1::encodeBild2()
{
    const QList<DisplayLine> lines = displayLines(Edit0->text(), Memo1->font(), MemoTextWidth);
    I2->setPicture(encodeShare(I1->picture(), messageRaster(lines)));
}

// A failed run of the pipeline leaves share 2 of an earlier text behind:
// what is saved or printed is encoded afresh, or not given out at all.
bool TForm1::encodeBild2Before(const QString &action)
{
    try {
        encodeBild2();
    } catch (const std::exception &failure) {
        showErrorBox(this, tr("Bild 2 cannot be made for the text, so nothing is %1: %2")
                               .arg(action, QString::fromUtf8(failure.what())));
        return false;
    }
    PaintBox1->update(); // the picture shows what is given out
    return true;
}

// The box waits until the paint event is over: a modal loop inside it would
// paint again before this paint had ended.
void TForm1::reportFailure(const QString &message)
{
    if (failureReportPending)
        return;
    failureReportPending = true;
    QTimer::singleShot(0, this, [this, message] {
        showErrorBox(this, message);
        failureReportPending = false;
    });
}

void TForm1::PaintBox1MouseDown(QMouseEvent *event)
{
    LastMouseY = PaintBox1->toView(event->position()).y();
    Dragging = true;
    PaintBox1->setCursor(Qt::ClosedHandCursor);
}

void TForm1::PaintBox1MouseMove(QMouseEvent *event)
{
    if (!Dragging)
        return;
    const int y = PaintBox1->toView(event->position()).y();
    const qint64 step = qint64(y) - LastMouseY;
    LastMouseY = y;
    moveBild2(step);
}

void TForm1::PaintBox1MouseUp(QMouseEvent *)
{
    endDrag();
}

void TForm1::PaintBox1MouseWheel(QWheelEvent *event)
{
    // High-resolution wheels send parts of a notch; they add up to whole ones.
    wheelAngle += event->angleDelta().y();
    const int notches = wheelAngle / WheelNotch;
    wheelAngle -= notches * WheelNotch;
    if (notches != 0)
        moveBild2(-qint64(notches) * WheelStep);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save))
        return saveShares();
    if (event->matches(QKeySequence::Print))
        return printShares();
    switch (event->key()) {
    case Qt::Key_Up:
        return moveBild2(-1);
    case Qt::Key_Down:
        return moveBild2(1);
    case Qt::Key_PageUp:
        return moveBild2(-PageStep);
    case Qt::Key_PageDown:
        return moveBild2(PageStep);
    case Qt::Key_F11:
        return toggleFullScreen();
    case Qt::Key_Escape:
        endDrag();
        Bild2Top = StartTop;
        describeBild2();
        return Edit0Change();
    default:
        QWidget::keyPressEvent(event);
    }
}

void TForm1::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        setFixedSize(Form1ClientSize);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    }
}

// The picture takes all but the panel, which keeps its size at the bottom,
// centred; at the window's own size this is the form's layout.
void TForm1::resizeEvent(QResizeEvent *event)
{
    const int panelTop = height() - Panel1->height();
    PaintBox1->setGeometry(0, 0, width(), panelTop);
    Panel1->move((width() - Panel1->width()) / 2, panelTop);
    QWidget::resizeEvent(event);
}

void TForm1::moveBild2(qint64 step)
{
    // In 64 bits: below, share 2 is bounded by nothing but the int itself.
    Bild2Top = int(std::clamp<qint64>(qint64(Bild2Top) + step, KeyShareTop, INT_MAX));
    describeBild2();
    Edit0Change();
}

void TForm1::endDrag()
{
    Dragging = false;
    PaintBox1->setCursor(Qt::OpenHandCursor);
}

void TForm1::FormActivate()
{
    Bild2Top = StartTop;
    Dragging = false;
    describeBild2();
}

// Qt activates the window again whenever it comes back from another
// program, and without a window manager never at all; the start position is
// set once, before the first paint.
void TForm1::showEvent(QShowEvent *event)
{
    if (!activated) {
        activated = true;
        FormActivate();
    }
    QWidget::showEvent(event);
}

void TForm1::saveShares()
{
    if (!encodeBild2Before(tr("saved")))
        return;
    const QString folder = chooseFolder();
    if (folder.isEmpty())
        return;
    const QString bild1 = QDir(folder).filePath(QStringLiteral("bild1.png"));
    const QString bild2 = QDir(folder).filePath(QStringLiteral("bild2.png"));
    if ((QFileInfo::exists(bild1) || QFileInfo::exists(bild2))
        && QMessageBox::question(this, ApplicationTitle,
                                 tr("%1 already holds bild1.png or bild2.png. Replace them?").arg(folder))
               != QMessageBox::Yes)
        return;
    try {
        writeShareFiles({{bild1, {I1->picture(), ShareKind::Key, keyPixelMm}},
                         {bild2, {I2->picture(), ShareKind::Share2, keyPixelMm}}},
                        Existing::Replace);
    } catch (const std::exception &failure) {
        return showErrorBox(this, QString::fromUtf8(failure.what()));
    }
    QMessageBox::information(this, ApplicationTitle,
                             tr("Saved bild1.png and bild2.png in %1.").arg(QDir::toNativeSeparators(folder)));
}

void TForm1::printShares()
{
    if (I1->picture() == shippedKeyShare() && !confirmPrintingPublicKey())
        return;
    if (!encodeBild2Before(tr("printed")))
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!setUpPrinter(printer))
        return;
    try {
        SheetOptions options;
        options.page = printer.pageLayout().pageSize();
        options.pixelMm = keyPixelMm;
        options.perPage = 1; // two sheets, each film where the other has its own
        printSheets(printer, pairSheets(I1->picture(), I2->picture(), options, QDate::currentDate()));
    } catch (const std::exception &failure) {
        showErrorBox(this, QString::fromUtf8(failure.what()));
    }
}

std::unique_ptr<TForm1> createForm1(const std::function<WindowKey()> &loadKey)
{
    try {
        return std::make_unique<TForm1>(loadKey());
    } catch (const std::exception &failure) {
        showErrorBox(nullptr, QString::fromUtf8(failure.what()));
        return nullptr;
    }
}
