// SPDX-License-Identifier: GPL-3.0-or-later
#include "keygenerator.h"
#include "keyshare.h"
#include "messageraster.h"
#include "patterns.h"
#include "shareencoder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Checks encodeShare against the rule that a black message pixel turns its 2 × 2 block of the key
// share into the other pattern, while blocks in the first three columns and rows stay as they are.
// Fixed pixel lists give the exact expected changes, and random messages are compared with a slow
// reference encoder written here. A further test lays key and share over each other and counts the
// covered pixels. The tests share one key share, loaded before the first of them runs, and expect
// it to stay unchanged.
MonoRaster messageWithBlack(const QList<QPoint> &pixels)
{
    MonoRaster message(MessageWidth, MessageHeight);
    for (const QPoint &p : pixels)
        message.setPixel(p.x(), p.y(), MonoRaster::Black);
    return message;
}

MonoRaster randomMessage(quint32 which, QSize size = QSize(MessageWidth, MessageHeight))
{
    // The seed alone decides the picture, so a failing message comes back the same on the next
    // run.
    QRandomGenerator random(which);
    MonoRaster message(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (random.bounded(2))
                message.setPixel(x, y, MonoRaster::Black);
    return message;
}

// The encoding rule pixel by pixel: for each black message pixel in the
// encoded range, draw the pattern the key share's block does not have.
MonoRaster encodedPixelByPixel(const MonoRaster &key, const MonoRaster &message)
{
    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    // Starting from a copy leaves the key's own pattern wherever the loops skip a block.
    MonoRaster share = key;
    // Starting at 3 keeps the first three columns and rows out: of a 4 × 4 message only pixel (3,
    // 3) can be encoded.
    for (int x = 3; x < message.width(); ++x)
        for (int y = 3; y < message.height(); ++y) {
            if (message.pixel(x, y) == MonoRaster::White)
                continue;
            // The block's top left pixel is enough to tell which of the two patterns the key has
            // there.
            const MonoRaster &pattern = key.pixel(2 * x, 2 * y) == MonoRaster::White ? a : b;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    share.setPixel(2 * x + dx, 2 * y + dy, pattern.pixel(dx, dy));
        }
    return share;
}

// The share pixels in which two shares differ.
QList<QPoint> differences(const MonoRaster &one, const MonoRaster &other)
{
    QList<QPoint> points;
    // Points come out row by row, left to right; expected lists must keep that order, as QCOMPARE
    // compares lists element by element.
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.isBlack(x, y) != other.isBlack(x, y))
                points << QPoint(x, y);
    return points;
}

} // namespace

class TestShareEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { key = shippedKeyShare(); }
    void changesExactlyTheEncodedBlocks_data();
    void changesExactlyTheEncodedBlocks();
    void matchesTheRulePixelByPixel();
    void stackedMessageBlocksCoverFourPixels();
    void leavesTheKeyShareAlone();

private:
    MonoRaster key;
};

void TestShareEncoder::changesExactlyTheEncodedBlocks_data()
{
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("changed");
    const QList<QPoint> none;

    QTest::newRow("white message") << none << none;
    QTest::newRow("black (3,3) complements block (6,6)") << QList<QPoint>{{3, 3}}
                                                           << QList<QPoint>{{6, 6}, {7, 6}, {6, 7}, {7, 7}};
    // Message pixel (199, 99) starts its block at (2 · 199, 2 · 99) = (398, 198), so the block
    // ends in the share's last corner.
    QTest::newRow("last block (199,99)") << QList<QPoint>{{199, 99}}
                                         << QList<QPoint>{{398, 198}, {399, 198}, {398, 199}, {399, 199}};
    QTest::newRow("columns 0 to 2 are never encoded") << QList<QPoint>{{0, 50}, {1, 50}, {2, 50}} << none;
    QTest::newRow("rows 0 to 2 are never encoded") << QList<QPoint>{{50, 0}, {50, 1}, {50, 2}} << none;
}

void TestShareEncoder::changesExactlyTheEncodedBlocks()
{
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, changed);
    QCOMPARE(differences(encodeShare(key, messageWithBlack(black)), key), changed);
}

void TestShareEncoder::matchesTheRulePixelByPixel()
{
    for (quint32 which : {1u, 2u, 3u}) {
        const MonoRaster message = randomMessage(which);
        QCOMPARE(encodeShare(key, message), encodedPixelByPixel(key, message));
    }
    // Shares of other sizes, with rows of one word, of a ragged last word, of many words.
    for (const QSize size : {QSize(8, 8), QSize(130, 18), QSize(1000, 10)}) {
        const MonoRaster other = newKeyShare(size.width(), size.height());
        // Half the share's size gives one message pixel per block: 130 × 18 takes a message of 65
        // × 9.
        const MonoRaster message = randomMessage(9, size / 2);
        QCOMPARE(encodeShare(other, message), encodedPixelByPixel(other, message));
    }
}

void TestShareEncoder::stackedMessageBlocksCoverFourPixels()
{
    const MonoRaster message = randomMessage(7);
    const MonoRaster share = encodeShare(key, message);
    for (int by = 0; by < 100; ++by)
        for (int bx = 0; bx < 200; ++bx) {
            int covered = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    covered += key.isBlack(2 * bx + dx, 2 * by + dy) || share.isBlack(2 * bx + dx, 2 * by + dy);
            // Equal patterns stacked cover 2 pixels, complementary ones all 4; a black message
            // pixel in the unencoded margin must still give 2.
            const bool encoded = bx >= 3 && by >= 3 && message.isBlack(bx, by);
            QCOMPARE(covered, encoded ? 4 : 2);
        }
}

void TestShareEncoder::leavesTheKeyShareAlone()
{
    const MonoRaster before = key;
    for (quint32 which = 0; which < 50; ++which)
        encodeShare(key, randomMessage(which));
    QCOMPARE(key, before);
    // Comparing with a newly fetched key share also catches a change made before this test took
    // its copy.
    QCOMPARE(key, shippedKeyShare());
}

QTEST_GUILESS_MAIN(TestShareEncoder)
#include "test_shareencoder.moc"
