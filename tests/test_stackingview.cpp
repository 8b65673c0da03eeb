// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "pictures.h"
#include "shareencoder.h"
#include "stackingview.h"
#include "viewblocks.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <climits>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// The captions' character cells, which no share pixel test looks into.
bool inCaption(int x, int y, int x0)
{
    return x >= x0 && x < x0 + 60 && ((y >= 25 && y < 45) || (y >= 285 && y < 305));
}

bool covers(const MonoRaster &share, int x, int y, QPoint at)
{
    const qint64 sx = qint64(x) - at.x();
    const qint64 sy = qint64(y) - at.y();
    return sx >= 0 && sx < share.width() && sy >= 0 && sy < share.height() && share.isBlack(int(sx), int(sy));
}

} // namespace

class TestStackingView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stacksBothSharesAtTheirPlaces_data();
    void stacksBothSharesAtTheirPlaces();
    void revealsOnlyBlockOnBlock_data();
    void revealsOnlyBlockOnBlock();
    void captionIsDrawnOverShare2();
    void aViewKeptStaysAsItWasDrawn();
    void equalsTheReferencePicture_data();
    void equalsTheReferencePicture();
    void captionInkLiesInItsCell_data();
    void captionInkLiesInItsCell();

private:
    MonoRaster key;
    MonoRaster message;
    MonoRaster share2;
};

void TestStackingView::initTestCase()
{
    key = shippedKeyShare();
    message = messageRaster(displayLines(QStringLiteral("A mathematician is a machine for turning coffee into theorems."),
                                         messageFont(), MemoTextWidth));
    share2 = encodeShare(key, message);
}

void TestStackingView::stacksBothSharesAtTheirPlaces_data()
{
    QTest::addColumn<int>("bild2Top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x0"); // the shares' left edge
    QTest::newRow("block on block at 50") << 50 << 540 << 70;
    QTest::newRow("one row lower at 51") << 51 << 540 << 70;
    QTest::newRow("start position 310") << 310 << 540 << 70;
    QTest::newRow("just below the view at 550") << 550 << 540 << 70;
    QTest::newRow("far below at 100000") << 100000 << 540 << 70;
    QTest::newRow("as far below as can be") << INT_MAX << 540 << 70;
    QTest::newRow("far above at -1000") << -1000 << 540 << 70;
    QTest::newRow("as far above as can be") << INT_MIN << 540 << 70;
    QTest::newRow("only its last row at -199") << -199 << 540 << 70;
    QTest::newRow("half off the bottom at 450") << 450 << 540 << 70;
    QTest::newRow("wider view centres the shares") << 310 << 741 << 170;
    QTest::newRow("narrower view clips both sides") << 50 << 300 << -50;
    QTest::newRow("odd narrower width truncates toward zero") << 50 << 299 << -50;
}

// Every pixel outside the captions is black exactly where either share,
// the key share at (x0, 50) or share 2 at (x0, bild2Top), has a black pixel.
void TestStackingView::stacksBothSharesAtTheirPlaces()
{
    QFETCH(int, bild2Top);
    QFETCH(int, width);
    QFETCH(int, x0);
    const QImage view = stackingView(key, share2, bild2Top, QSize(width, 550));
    QCOMPARE(view.size(), QSize(width, 550));
    QCOMPARE(view.format(), QImage::Format_RGB32);
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x) {
            if (inCaption(x, y, x0))
                continue;
            const bool black = covers(key, x, y, {x0, 50}) || covers(share2, x, y, {x0, bild2Top});
            if (view.pixel(x, y) != (black ? Black : White))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
}

void TestStackingView::revealsOnlyBlockOnBlock_data()
{
    QTest::addColumn<int>("bild2Top");
    QTest::addColumn<double>("contrast");
    QTest::newRow("50: block on block, the text reads dark on grey") << 50 << 2.0;
    // A pattern's two rows are each other's complement, so one row off the
    // top half of every message block is lighter than the ground.
    QTest::newRow("51: one row off, a faint negative") << 51 << -1.0;
    QTest::newRow("49: one row off, a faint negative") << 49 << -1.0;
    QTest::newRow("52: a block off, no text") << 52 << 0.0;
    QTest::newRow("60: no text") << 60 << 0.0;
}

// How many more of its four pixels a message block has covered than a
// background block, on average over the stacked key share. Block on block,
// every message block is fully covered and every other block half.
void TestStackingView::revealsOnlyBlockOnBlock()
{
    QFETCH(int, bild2Top);
    QFETCH(double, contrast);
    const QImage view = stackingView(key, share2, bild2Top, QSize(540, 550));
    double text = 0, ground = 0;
    int textBlocks = 0, groundBlocks = 0;
    for (int by = 3; by < 100; ++by)
        for (int bx = 3; bx < 200; ++bx) {
            const int covered = blackInKeyShareBlock(view, bx, by);
            if (bild2Top == KeyShareTop)
                QCOMPARE(covered, message.isBlack(bx, by) ? 4 : 2);
            (message.isBlack(bx, by) ? text : ground) += covered;
            ++(message.isBlack(bx, by) ? textBlocks : groundBlocks);
        }
    const double measured = text / textBlocks - ground / groundBlocks;
    QVERIFY2(qAbs(measured - contrast) < 0.25, qPrintable(QString::number(measured)));
}

void TestStackingView::captionIsDrawnOverShare2()
{
    const QImage alone = stackingView(key, share2, 100000, QSize(540, 550));
    const QImage over = stackingView(key, share2, 270, QSize(540, 550));
    int glyphPixels = 0;
    for (int y = 285; y < 305; ++y)
        for (int x = 70; x < 130; ++x) {
            if (alone.pixel(x, y) == Black) {
                QCOMPARE(over.pixel(x, y), Black);
                glyphPixels += !share2.isBlack(x - 70, y - 270);
            } else if (alone.pixel(x, y) == White) {
                QCOMPARE(over.pixel(x, y) == Black, share2.isBlack(x - 70, y - 270));
            }
        }
    QVERIFY(glyphPixels > 20); // the caption's black shows where share 2 is white
}

// Views drawn for later events, of another share 2 and at other places,
// leave one that is still held as it was.
void TestStackingView::aViewKeptStaysAsItWasDrawn()
{
    const QImage kept = stackingView(key, share2, 310, QSize(540, 550));
    const QImage asDrawn = kept.copy();
    const MonoRaster other = encodeShare(key, messageRaster(displayLines(QStringLiteral("Bild"), messageFont(), MemoTextWidth)));
    for (int bild2Top : {310, 50, 311})
        QVERIFY(stackingView(key, other, bild2Top, QSize(540, 550)) != asDrawn);
    QCOMPARE(kept, asDrawn);
}

void TestStackingView::equalsTheReferencePicture_data()
{
    QTest::addColumn<int>("bild2Top");
    QTest::addColumn<QString>("reference");
    QTest::newRow("share 2 at its start, 310") << 310 << "view-default-text-at-310.png";
    QTest::newRow("share 2 on the key share, 50") << 50 << "view-default-text-at-50.png";
}

// The reference pictures were drawn once by the view of the default text,
// then checked by eye: captions at y 25 and 285, the shares at (70, 50) and
// (70, 310), and at 50 the quotation black on grey in three lines. The end-
// to-end test finds the same pixels on a real screen.
void TestStackingView::equalsTheReferencePicture()
{
    QFETCH(int, bild2Top);
    QFETCH(QString, reference);
    QCOMPARE(difference(stackingView(key, share2, bild2Top, QSize(540, 550)), referencePicture(reference)), QString());
}

void TestStackingView::captionInkLiesInItsCell_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("cell"); // the top-left of its character cell
    QTest::newRow("Bild 1") << "Bild 1" << QPoint(70, 25);
    QTest::newRow("Bild 2") << "Bild 2" << QPoint(70, 285);
}

// The box around each caption's black pixels is the box around its text
// drawn alone in 13-pixel "Verdana" with the character cell's top-left at
// the fixed point. The band looked at holds no share pixel at 310.
void TestStackingView::captionInkLiesInItsCell()
{
    QFETCH(QString, caption);
    QFETCH(QPoint, cell);
    const QRect band(0, cell.y() - 20, 540, 45);
    const auto inkIn = [&band](const QImage &picture) {
        QRect ink;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (picture.pixel(x, y) != White)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    };
    QImage alone(540, 550, QImage::Format_RGB32);
    alone.fill(White);
    QPainter painter(&alone);
    QFont font = verdana(13);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.drawText(cell.x(), cell.y() + QFontMetrics(font).ascent(), caption);
    painter.end();
    const QRect ink = inkIn(stackingView(key, share2, 310, QSize(540, 550)));
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink, inkIn(alone));
}

QTEST_MAIN(TestStackingView)
#include "test_stackingview.moc"
