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
    void projectorShowsTheStackExactly_data();
    void projectorShowsTheStackExactly();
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
    static QImage screenshot(const QProcessEnvironment &environment);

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

// The geometry of the program's window, once it shows, in device pixels:
// its client area, inside any frame a window manager puts around it.
QRect TestEndToEnd::windowGeometry(const QProcessEnvironment &environment)
{
    const QByteArray window =
        runOn(environment, QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Zweifolia$"}).trimmed();
    const QByteArray info = runOn(environment, QStringLiteral("xwininfo"), {"-id", window});
    QRect geometry;
    for (QByteArray line : info.split('\n')) {
        line = line.trimmed();
        const int value = line.mid(line.indexOf(':') + 1).trimmed().toInt();
        if (line.startsWith("Absolute upper-left X:"))
            geometry.moveLeft(value);
        if (line.startsWith("Absolute upper-left Y:"))
            geometry.moveTop(value);
        if (line.startsWith("Width:"))
            geometry.setWidth(value);
        if (line.startsWith("Height:"))
            geometry.setHeight(value);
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
    return logicalPixels(screenshot(environment).copy(QRect(origin, PaintBoxSize * factor)), factor);
}

QImage TestEndToEnd::screenshot(const QProcessEnvironment &environment)
{
    return QImage::fromData(runOn(environment, QStringLiteral("import"), {"-window", "root", "png:-"}), "PNG")
        .convertToFormat(QImage::Format_RGB32);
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
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("messages"); // the program's lines on stderr
    QTest::newRow("1920 × 1080 at 150 %: 2 would not fit, 1") << QSize(1920, 1080) << 144 << QStringList() << 1.0 << QStringList();
    QTest::newRow("2560 × 1600 at 200 %, --zoom 1: 1") << QSize(2560, 1600) << 192 << QStringList{"--zoom", "1"} << 1.0
                                                       << QStringList();
    QTest::newRow("1280 × 800, --zoom 3: lowered to 1.25")
        << QSize(1280, 800) << 0 << QStringList{"--zoom", "3"} << 1.25
        << QStringList{"velunor: --zoom 3 lowered to 1.25: at 3 the window would be 1620 × 1860 pixels, "
                       "more than the screen's free 1280 × 800"};
    QTest::newRow("2560 × 1600, --zoom 2.75: lowered to 2.5")
        << QSize(2560, 1600) << 0 << QStringList{"--zoom", "2.75"} << 2.5
        << QStringList{"velunor: --zoom 2.75 lowered to 2.5: at 2.75 the window would be 1485 × 1705 pixels, "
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
    QFETCH(double, scale);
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
    if (scale == int(scale)) // the projector's test judges the view at quarter zooms
        QTRY_COMPARE_WITH_TIMEOUT(difference(paintBoxOn(environment, window.topLeft(), int(scale)),
                                         referencePicture(QStringLiteral("view-default-text-at-310.png"))),
                              QString(), 10000);
    for (QProcess *process : {&program, &ownServer}) {
        process->kill();
        process->waitForFinished();
    }
    QCOMPARE(ownLines(program.readAllStandardError()), messages);
}

namespace {

// The view's pixels in a screenshot that shows it enlarged `zoom` times
// from `corner`: the screen pixel at the centre of each.
QImage viewPixels(const QImage &screen, const QPoint &corner, double zoom)
{
    QImage view(PaintBoxSize, QImage::Format_RGB32);
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            view.setPixel(x, y, screen.pixel(corner + QPoint(int((x + 0.5) * zoom), int((y + 0.5) * zoom))));
    return view;
}

// Whether every screen pixel of the shares' columns, from the top of the
// key share to the bottom of share 2 at 310, is pure black or white.
bool sharesOnlyBlackAndWhite(const QImage &screen, const QPoint &corner, double zoom)
{
    const QRect shares(int(70 * zoom) + 1, int(KeyShareTop * zoom) + 1, int(400 * zoom) - 2, int(460 * zoom) - 2);
    for (int y = shares.top(); y <= shares.bottom(); ++y)
        for (int x = shares.left(); x <= shares.right(); ++x) {
            const QRgb pixel = screen.pixel(corner + QPoint(x, y));
            if (pixel != 0xFF000000 && pixel != 0xFFFFFFFF)
                return false;
        }
    return true;
}

} // namespace

void TestEndToEnd::projectorShowsTheStackExactly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fullScreen"); // F11 pressed
    QTest::addColumn<double>("zoom");     // screen pixels per view pixel
    QTest::addColumn<int>("panel");       // the panel's height on the screen
    // In the window the view is the window's zoom; on the whole screen it is
    // the largest quarter that fits above the panel: 1.75 × 550 = 962.5.
    QTest::newRow("--zoom 1.5") << QStringList{"--zoom", "1.5"} << false << 1.5 << 105;
    QTest::newRow("--zoom 1,25") << QStringList{"--zoom", "1,25"} << false << 1.25 << 88;
    QTest::newRow("--zoom fit: 1.5, as 1.75 is 1085 high") << QStringList{"--zoom", "fit"} << false << 1.5 << 105;
    QTest::newRow("F11") << QStringList() << true << 1.75 << 70;
    QTest::newRow("--zoom 1.5, F11") << QStringList{"--zoom", "1.5"} << true << 1.75 << 105;
}

// On a projector's 1920 × 1080 screen, with a window manager as a desktop
// has: the view shows every pixel of the shares as whole screen pixels,
// black and white, and the stack shows the text exactly as at zoom 1.
void TestEndToEnd::projectorShowsTheStackExactly()
{
    if (factor != 1)
        QSKIP("the cases bring their own screen; they run once, at 96 dpi");
    QFETCH(QStringList, arguments);
    QFETCH(bool, fullScreen);
    QFETCH(double, zoom);
    QFETCH(int, panel);
    const QSize screenSize(1920, 1080);
    QProcess ownServer, windowManager, program;
    const QProcessEnvironment environment = startXserver(ownServer, screenSize, 0);
    for (QProcess *process : {&windowManager, &program}) {
        dieWithTheTest(*process);
        process->setProcessEnvironment(environment);
    }
    windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    QVERIFY(windowManager.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(runOn(environment, QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"), 20000);
    program.start(QStringLiteral(VELUNOR_BINARY), arguments);
    QVERIFY(program.waitForStarted());
    QRect window = windowGeometry(environment);
    if (fullScreen) {
        const QByteArray id = runOn(environment, QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Zweifolia$"}).trimmed();
        runOn(environment, QStringLiteral("xdotool"), {"windowactivate", "--sync", id});
        runOn(environment, QStringLiteral("xdotool"), {"key", "--window", id, "F11"});
        QTRY_COMPARE_WITH_TIMEOUT((window = windowGeometry(environment)).size(), screenSize, 10000);
    } else {
        QCOMPARE(window.size(), QSizeF(QSizeF(540, 620) * zoom).toSize());
    }
    QVERIFY(QRect(QPoint(0, 0), screenSize).contains(window));

    // The view lies centred above the panel; its corner is found to the pixel.
    const QPointF centred = QPointF(window.topLeft())
        + (QPointF(window.width(), window.height() - panel) - QPointF(540, 550) * zoom) / 2;
    const QImage expected = referencePicture(QStringLiteral("view-default-text-at-310.png"));
    QPoint corner;
    QImage screen;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 screen = screenshot(environment);
                                 for (int dy = -1; dy <= 1; ++dy)
                                     for (int dx = -1; dx <= 1; ++dx) {
                                         corner = centred.toPoint() + QPoint(dx, dy);
                                         if (viewPixels(screen, corner, zoom) == expected)
                                             return true;
                                     }
                                 return false;
                             }()),
                             10000);
    QVERIFY(sharesOnlyBlackAndWhite(screen, corner, zoom));

    // Dragged onto the key share by the mouse in screen pixels, share 2 reveals the text.
    const auto mouseTo = [&](int viewY) {
        const QPoint at = corner + QPoint(int(270.5 * zoom), int((viewY + 0.5) * zoom));
        runOn(environment, QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    };
    mouseTo(400);
    runOn(environment, QStringLiteral("xdotool"), {"mousedown", "1"});
    mouseTo(250);
    mouseTo(140);
    runOn(environment, QStringLiteral("xdotool"), {"mouseup", "1"});
    QTRY_COMPARE_WITH_TIMEOUT(difference(viewPixels(screenshot(environment), corner, zoom), expectedView(DefaultText, 50)), QString(), 10000);
    QVERIFY(sharesOnlyBlackAndWhite(screenshot(environment), corner, zoom));
    if (fullScreen) { // F11 again: the window as it was
        runOn(environment, QStringLiteral("xdotool"), {"key", "F11"});
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(environment).size(), QSizeF(QSizeF(540, 620) * (panel / 70.0)).toSize(), 10000);
    }

    for (QProcess *process : {&program, &windowManager, &ownServer}) {
        process->kill();
        process->waitForFinished();
    }
    QCOMPARE(ownLines(program.readAllStandardError()), QStringList());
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
    for (const char *zoom : {"1.3", "5", "0.75", "big"})
        QTest::addRow("--zoom %s", zoom) << QString() << QStringList{"--zoom", zoom} << 2 << QString()
                                         << QStringList{QStringLiteral("velunor: --zoom takes a factor from 1 to 4 in steps of 0.25, or 'fit', not '%1'").arg(zoom),
                                                        "Try 'velunor --help'."};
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
