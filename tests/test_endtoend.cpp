// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real program on a real X server of its own (Xvfb) with real
// keys and mouse moves (xdotool), and judges screenshots (ImageMagick's
// import) against the reference pictures and the pictures the view
// library computes. With VELUNOR_XFT_DPI set (192 as a desktop at 200 %
// sets it), the X server tells Qt that dpi, and each logical pixel of the
// screenshot must be a uniform square of the scale factor. Some tests start
// X servers of other sizes and dpi of their own, or none at all.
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

// The lines of the program's own messages, which begin with "velunor:".
QStringList ownLines(const QByteArray &output)
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(output).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("velunor:")))
            lines << line;
    return lines;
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
    void ctrlPAsksThenOpensThePrintDialog();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void withoutADisplay_data();
    void withoutADisplay();

private:
    QByteArray run(const QString &program, const QStringList &arguments) { return runOn(display, program, arguments); }
    void xdotool(const QStringList &arguments) { run(QStringLiteral("xdotool"), arguments); }
    QImage paintBox() { return paintBoxOn(display, origin, factor); }
    QByteArray visibleWindow(const QString &title);
    void keyUntilClosed(const QString &title, const QString &key);
    QImage expectedView(const QString &text, int bild2Top) const;
    void mouseTo(int paintBoxY);
    void drag(int from, const QList<int> &through);

    static QByteArray runOn(const QProcessEnvironment &environment, const QString &program, const QStringList &arguments);
    static QProcessEnvironment startXserver(QProcess &xserver, const QSize &screen, int xftDpi);
    static QRect windowGeometry(const QProcessEnvironment &environment);
    static QImage paintBoxOn(const QProcessEnvironment &environment, const QPoint &origin, int factor);

    QProcess xserver;
    QProcess velunor;
    QProcessEnvironment display;
    QPoint origin; // the window's client area on the screen, in device pixels
    int factor = 1; // device pixels per logical pixel
};

QByteArray TestEndToEnd::runOn(const QProcessEnvironment &environment, const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// Starts an X server with one screen of that size in device pixels, whose
// Xft.dpi (unless 0) tells Qt the desktop's scale, and gives the
// environment of its clients.
QProcessEnvironment TestEndToEnd::startXserver(QProcess &xserver, const QSize &screen, int xftDpi)
{
    dieWithTheTest(xserver);
    // Xvfb picks a free display and writes its number once it accepts clients.
    // Without a reset when the last client leaves, the X resources stay.
    const QString size = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    xserver.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp", "-noreset"});
    if (!xserver.waitForReadyRead(20000))
        qFatal("Xvfb does not start");
    const QByteArray number = xserver.readLine().trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), ':' + QString::fromLatin1(number));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (xftDpi) {
        QTemporaryFile resources;
        if (!resources.open())
            qFatal("cannot write the X resources");
        resources.write("Xft.dpi: " + QByteArray::number(xftDpi) + '\n');
        resources.close();
        runOn(environment, QStringLiteral("xrdb"), {"-nocpp", "-merge", resources.fileName()});
    }
    return environment;
}

// The geometry of the program's window, once it shows, in device pixels.
QRect TestEndToEnd::windowGeometry(const QProcessEnvironment &environment)
{
    const QByteArray window =
        runOn(environment, QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Zweifolia$"}).trimmed();
    const QByteArray shell = runOn(environment, QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    QRect geometry;
    for (const QByteArray &line : shell.split('\n')) {
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        if (line.startsWith("X="))
            geometry.moveLeft(value.toInt());
        if (line.startsWith("Y="))
            geometry.moveTop(value.toInt());
        if (line.startsWith("WIDTH="))
            geometry.setWidth(value.toInt());
        if (line.startsWith("HEIGHT="))
            geometry.setHeight(value.toInt());
    }
    return geometry;
}

void TestEndToEnd::initTestCase()
{
    dieWithTheTest(velunor);
    const int xftDpi = qEnvironmentVariableIntValue("VELUNOR_XFT_DPI");
    factor = xftDpi ? xftDpi / 96 : 1;
    display = startXserver(xserver, QSize(1280, 800) * factor, xftDpi);
    velunor.setProcessEnvironment(display);
    velunor.start(QStringLiteral(VELUNOR_BINARY), {});
    QVERIFY(velunor.waitForStarted());
    origin = windowGeometry(display).topLeft();
    QCOMPARE(origin, QPoint(431, 40) * factor); // no window manager: the window lies where it asked to
}

void TestEndToEnd::cleanupTestCase()
{
    for (QProcess *process : {&velunor, &xserver}) {
        process->kill();
        process->waitForFinished();
    }
}

// The paint box of the window whose client area starts at `origin`, in
// logical pixels of `factor` device pixels.
QImage TestEndToEnd::paintBoxOn(const QProcessEnvironment &environment, const QPoint &origin, int factor)
{
    const QImage screen = QImage::fromData(runOn(environment, QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG");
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

// The window of that title, or empty while none shows.
QByteArray TestEndToEnd::visibleWindow(const QString &title)
{
    QProcess search;
    search.setProcessEnvironment(display);
    search.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", '^' + title + '$'});
    search.waitForFinished();
    return search.readAllStandardOutput().trimmed();
}

// Presses the key in the window of that title until the window has gone.
// Without a window manager the keys go to the window under the pointer,
// once the X server has told it it has the focus, a moment after it shows:
// the key is sent again until the window has taken it.
void TestEndToEnd::keyUntilClosed(const QString &title, const QString &key)
{
    QDeadlineTimer deadline(20000);
    for (QByteArray shown = visibleWindow(title); !shown.isEmpty() && !deadline.hasExpired(); shown = visibleWindow(title)) {
        xdotool({"mousemove", "--window", shown, "--sync", "20", "20"});
        xdotool({"key", key});
        QTest::qWait(500);
    }
    QVERIFY(visibleWindow(title).isEmpty());
}

// Ctrl+P works on a real X server with no window manager, where Qt never
// makes the window active. With the built-in key it first asks whether to
// print shares that hide nothing; Y answers yes, the print dialog opens,
// and Escape closes it.
void TestEndToEnd::ctrlPAsksThenOpensThePrintDialog()
{
    xdotool({"key", "ctrl+p"});
    QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("Velunor")).isEmpty(), 20000);
    keyUntilClosed(QStringLiteral("Velunor"), QStringLiteral("y"));
    QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("Print")).isEmpty(), 20000);
    keyUntilClosed(QStringLiteral("Print"), QStringLiteral("Escape"));
}

void TestEndToEnd::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("xftDpi"); // 0: none set, 96 dpi
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("messages"); // the program's lines on stderr
    QTest::newRow("1920 × 1080 at 150 %: 2 would not fit, 1") << QSize(1920, 1080) << 144 << QStringList() << 1 << QStringList();
    QTest::newRow("2560 × 1600 at 200 %, --zoom 1: 1") << QSize(2560, 1600) << 192 << QStringList{"--zoom", "1"} << 1
                                                       << QStringList();
    QTest::newRow("1280 × 800, --zoom 3: lowered to 1")
        << QSize(1280, 800) << 0 << QStringList{"--zoom", "3"} << 1
        << QStringList{"velunor: --zoom 3 lowered to 1: at 3 the window would be 1620 × 1860 pixels, "
                       "more than the screen's free 1280 × 800"};
    QTest::newRow("2560 × 1600, --zoom 3: lowered to 2")
        << QSize(2560, 1600) << 0 << QStringList{"--zoom", "3"} << 2
        << QStringList{"velunor: --zoom 3 lowered to 2: at 3 the window would be 1620 × 1860 pixels, "
                       "more than the screen's free 2560 × 1600"};
}

// Each case on an X server of its own: the whole window lies on the
// screen, at the scale that fits, every logical pixel a sharp square.
void TestEndToEnd::windowFitsTheScreen()
{
    if (factor != 1)
        QSKIP("the cases bring their own screens; they run once, at 96 dpi");
    QFETCH(QSize, screen);
    QFETCH(int, xftDpi);
    QFETCH(QStringList, arguments);
    QFETCH(int, scale);
    QFETCH(QStringList, messages);
    QProcess ownServer;
    const QProcessEnvironment environment = startXserver(ownServer, screen, xftDpi);
    QProcess program;
    dieWithTheTest(program);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELUNOR_BINARY), arguments);
    QVERIFY(program.waitForStarted());

    const QRect window = windowGeometry(environment);
    QCOMPARE(window.size(), QSize(540, 620) * scale);
    QVERIFY(QRect(QPoint(0, 0), screen).contains(window));
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBoxOn(environment, window.topLeft(), scale),
                                         referencePicture(QStringLiteral("view-default-text-at-310.png"))),
                              QString(), 10000);
    for (QProcess *process : {&program, &ownServer}) {
        process->kill();
        process->waitForFinished();
    }
    QCOMPARE(ownLines(program.readAllStandardError()), messages);
}

void TestEndToEnd::withoutADisplay_data()
{
    QTest::addColumn<QString>("display"); // DISPLAY; empty: unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");     // how the standard output begins
    QTest::addColumn<QStringList>("err"); // the lines of the standard error
    QTest::newRow("no DISPLAY") << QString() << QStringList() << 1 << QString()
                                << QStringList{"velunor: no display: could not connect to display"};
    QTest::newRow("a display that is not there") << ":59999" << QStringList{"--zoom", "2"} << 1 << QString()
                                                 << QStringList{"velunor: no display: could not connect to display :59999"};
    QTest::newRow("--help needs none") << QString() << QStringList{"--help"} << 0 << "Usage: " << QStringList();
    QTest::newRow("--version needs none") << QString() << QStringList{"--version"} << 0 << "Velunor " << QStringList();
}

// Without a display the program says so in one line and ends with status 1.
void TestEndToEnd::withoutADisplay()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QStringList, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    dieWithTheTest(program);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELUNOR_BINARY), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY(QString::fromUtf8(program.readAllStandardOutput()).startsWith(out));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), err);
}

QTEST_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
