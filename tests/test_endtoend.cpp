// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real program on a real X server of its own (Xvfb) with real
// keys and mouse moves (xdotool), and judges screenshots (ImageMagick's
// import) against the reference pictures and the pictures the imaging
// library computes. With VELUNOR_XFT_DPI set (192 as a desktop at 200 %
// sets it), the X server tells Qt that dpi, and each logical pixel of the
// screenshot must be a uniform square of the scale factor.
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "pictures.h"
#include "shareencoder.h"
#include "stackingview.h"
#include "viewblocks.h"

#include <QImage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

const QSize PaintBoxSize(540, 550);
const QString DefaultText = QStringLiteral("A mathematician is a machine for turning coffee into theorems.");
const QString TypedText = QStringLiteral("Velunor zeigt Text");

// Children that die with this test however it ends, even by a crash.
void dieWithTheTest(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsWithBothSharesAndCaptions();
    void typedTextIsEncodedAtOnce();
    void dragOntoTheKeyShareRevealsTheText();
    void releaseOutsideTheWindowEndsTheDrag();
    void keysMoveBild2();
    void ctrlPOpensThePrintDialog();

private:
    QByteArray run(const QString &program, const QStringList &arguments);
    void xdotool(const QStringList &arguments) { run(QStringLiteral("xdotool"), arguments); }
    QImage paintBox();
    QImage expectedView(const QString &text, int bild2Top) const;
    void mouseTo(int paintBoxY);
    void drag(int from, const QList<int> &through);

    QProcess xserver;
    QProcess velunor;
    QProcessEnvironment display;
    QPoint origin; // the window's client area on the screen, in device pixels
    int factor = 1; // device pixels per logical pixel
};

QByteArray TestEndToEnd::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(display);
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

void TestEndToEnd::initTestCase()
{
    dieWithTheTest(xserver);
    dieWithTheTest(velunor);
    // Xvfb picks a free display and writes its number once it accepts clients.
    const int xftDpi = qEnvironmentVariableIntValue("VELUNOR_XFT_DPI");
    factor = xftDpi ? xftDpi / 96 : 1;
    const QString screen = QStringLiteral("%1x%2x24").arg(1280 * factor).arg(800 * factor);
    // Without a reset when the last client leaves, the X resources stay.
    xserver.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
    QVERIFY(xserver.waitForReadyRead(20000));
    const QByteArray number = xserver.readLine().trimmed();
    QVERIFY(!number.isEmpty());
    display = QProcessEnvironment::systemEnvironment();
    display.insert(QStringLiteral("DISPLAY"), ':' + QString::fromLatin1(number));
    display.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (xftDpi) {
        QTemporaryFile resources;
        QVERIFY(resources.open());
        resources.write("Xft.dpi: " + QByteArray::number(xftDpi) + '\n');
        resources.close();
        run(QStringLiteral("xrdb"), {"-nocpp", "-merge", resources.fileName()});
    }

    velunor.setProcessEnvironment(display);
    velunor.start(QStringLiteral(VELUNOR_BINARY), {});
    QVERIFY(velunor.waitForStarted());
    const QByteArray window =
        run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Zweifolia$"}).trimmed();
    const QByteArray geometry = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    for (const QByteArray &line : geometry.split('\n')) {
        if (line.startsWith("X="))
            origin.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            origin.setY(line.mid(2).toInt());
    }
    QCOMPARE(origin, QPoint(431, 40) * factor); // no window manager: the window lies where it asked to
}

void TestEndToEnd::cleanupTestCase()
{
    for (QProcess *process : {&velunor, &xserver}) {
        process->kill();
        process->waitForFinished();
    }
}

QImage TestEndToEnd::paintBox()
{
    const QImage screen = QImage::fromData(run(QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
    return logicalPixels(screen.copy(QRect(origin, PaintBoxSize * factor)), factor);
}

QImage TestEndToEnd::expectedView(const QString &text, int bild2Top) const
{
    const MonoRaster key = shippedKeyShare();
    const MonoRaster share2 = encodeShare(key, messageRaster(displayLines(text, messageFont(), MemoTextWidth)));
    return stackingView(key, share2, bild2Top, PaintBoxSize);
}

void TestEndToEnd::mouseTo(int paintBoxY)
{
    const QPoint at = origin + QPoint(270, paintBoxY) * factor;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

// Presses the left button at paint box y `from`, moves through the given
// ys and releases at the last.
void TestEndToEnd::drag(int from, const QList<int> &through)
{
    mouseTo(from);
    xdotool({"mousedown", "1"});
    for (int y : through)
        mouseTo(y);
    xdotool({"mouseup", "1"});
}

void TestEndToEnd::startsWithBothSharesAndCaptions()
{
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), referencePicture(QStringLiteral("view-default-text-at-310.png"))),
                              QString(), 10000);
}

void TestEndToEnd::typedTextIsEncodedAtOnce()
{
    // The quotation starts selected, so the typing replaces it.
    xdotool({"type", "--delay", "30", TypedText});
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(TypedText, 310)), QString(), 10000);
}

void TestEndToEnd::dragOntoTheKeyShareRevealsTheText()
{
    drag(400, {250, 100});
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(TypedText, 50)), QString(), 10000);

    // Block by block, the stacked shares show the message: a fully black
    // block for each black message pixel, a half black one elsewhere.
    const QImage shot = paintBox();
    const MonoRaster message = messageRaster(displayLines(TypedText, messageFont(), MemoTextWidth));
    int textBlocks = 0;
    for (int by = 3; by < MessageHeight; ++by)
        for (int bx = 3; bx < MessageWidth; ++bx) {
            const int black = blackInKeyShareBlock(shot, bx, by);
            QCOMPARE(black, message.isBlack(bx, by) ? 4 : 2);
            textBlocks += black == 4;
        }
    QVERIFY(textBlocks > 100);
}

// The paint box keeps the mouse from the press on: the pointer leaves the
// window below, share 2 follows it, and the release out there ends the drag.
void TestEndToEnd::releaseOutsideTheWindowEndsTheDrag()
{
    drag(300, {500, 700});
    mouseTo(100);
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(TypedText, 450)), QString(), 10000);
}

// Escape puts share 2 back at 310, and 26 presses of Page Up lay it on
// the key share, 260 pixels higher.
void TestEndToEnd::keysMoveBild2()
{
    xdotool({"key", "Escape"});
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(TypedText, 310)), QString(), 10000);
    xdotool({"key", "--repeat", "26", "--delay", "20", "Page_Up"});
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(TypedText, 50)), QString(), 10000);
}

// Ctrl+P works on a real X server with no window manager, where Qt never
// makes the window active: the print dialog opens, and Escape closes it.
void TestEndToEnd::ctrlPOpensThePrintDialog()
{
    // The dialog's window, or empty while there is none.
    const auto dialog = [this] {
        QProcess search;
        search.setProcessEnvironment(display);
        search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Print$"});
        search.waitForFinished();
        return search.readAllStandardOutput().trimmed();
    };
    xdotool({"key", "ctrl+p"});
    QTRY_VERIFY_WITH_TIMEOUT(!dialog().isEmpty(), 20000);
    // Without a window manager the keys go to the window under the pointer,
    // once the X server has told the dialog it has the focus: Escape is sent
    // again until the dialog has taken it.
    QDeadlineTimer deadline(20000);
    for (QByteArray shown = dialog(); !shown.isEmpty() && !deadline.hasExpired(); shown = dialog()) {
        xdotool({"mousemove", "--window", shown, "--sync", "20", "20"});
        xdotool({"key", "Escape"});
        QTest::qWait(500);
    }
    QVERIFY(dialog().isEmpty());
}

QTEST_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
