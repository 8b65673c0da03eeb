// Drives the real program on a real X server of its own (Xvfb) with real
// keys and mouse moves (xdotool), and judges screenshots (ImageMagick's
// import) against the pictures the imaging library computes.
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "shareencoder.h"
#include "stackingview.h"
#include "viewblocks.h"

#include <QImage>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

namespace {

const QSize PaintBoxSize(540, 550);
const QString DefaultText = QStringLiteral("A mathematician is a machine for turning coffee into theorems.");
const QString TypedText = QStringLiteral("Velunor zeigt Text");

// Where a screenshot first differs from the expected picture, or empty.
QString difference(const QImage &shot, const QImage &expected)
{
    if (shot.size() != expected.size())
        return QStringLiteral("size %1x%2").arg(shot.width()).arg(shot.height());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x).arg(y).arg(shot.pixel(x, y), 0, 16).arg(expected.pixel(x, y), 0, 16);
    return QString();
}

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
    QPoint origin; // the window's client area on the screen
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
    xserver.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    QVERIFY(xserver.waitForReadyRead(20000));
    const QByteArray number = xserver.readLine().trimmed();
    QVERIFY(!number.isEmpty());
    display = QProcessEnvironment::systemEnvironment();
    display.insert(QStringLiteral("DISPLAY"), ':' + QString::fromLatin1(number));
    display.remove(QStringLiteral("QT_QPA_PLATFORM"));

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
    QCOMPARE(origin, QPoint(431, 40)); // no window manager: the window lies where it asked to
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
    return screen.copy(QRect(origin, PaintBoxSize)).convertToFormat(QImage::Format_RGB32);
}

QImage TestEndToEnd::expectedView(const QString &text, int bild2Top) const
{
    const MonoRaster key = shippedKeyShare();
    const MonoRaster share2 = encodeShare(key, messageRaster(displayLines(text, messageFont(), MemoTextWidth)));
    return stackingView(key, share2, bild2Top, PaintBoxSize);
}

void TestEndToEnd::mouseTo(int paintBoxY)
{
    xdotool({"mousemove", "--sync", QString::number(origin.x() + 270), QString::number(origin.y() + paintBoxY)});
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
    QTRY_COMPARE_WITH_TIMEOUT(difference(paintBox(), expectedView(DefaultText, 310)), QString(), 10000);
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

QTEST_MAIN(TestEndToEnd)
#include "test_endtoend.moc"
