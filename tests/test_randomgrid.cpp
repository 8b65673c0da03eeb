// SPDX-License-Identifier: GPL-3.0-or-later
// Random-grid sets: what their stack shows, that fewer films show nothing,
// first over every choice the construction makes, then on films dealt from
// the secure source.
#include "filmstatistics.h"
#include "randomgrid.h"

#include <QTest>
#include <map>

namespace {

// A secret of bars a few pixels wide, black and white in about equal share.
MonoRaster barredSecret(int width, int height)
{
    MonoRaster secret(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 5 + y / 7) % 2 == 0)
                secret.setPixel(x, y, MonoRaster::Black);
    return secret;
}

// A row for each set a random grid deals: 2 of 2 to 4 of 4.
void addSetSizes()
{
    QTest::addColumn<int>("k");
    for (int k = 2; k <= MaxRandomGridFilms; ++k)
        QTest::addRow("%d of %d", k, k) << k;
}

} // namespace

class TestRandomGrid : public QObject
{
    Q_OBJECT

private slots:
    void everyChoiceStacksAndHides_data();
    void everyChoiceStacksAndHides();
    void dealtFilmsStackAndHide_data();
    void dealtFilmsStackAndHide();
    void otherSetSizesAreRefused();
};

void TestRandomGrid::everyChoiceStacksAndHides_data()
{
    addSetSizes();
}

// Over all 2^(k−1) random choices of a pixel: all k films stack black
// where the secret is, and white in exactly one choice where it is not;
// every set of fewer films shows each combination of pixels equally often
// whatever the secret.
void TestRandomGrid::everyChoiceStacksAndHides()
{
    QFETCH(int, k);
    const unsigned choices = 1u << (k - 1);
    int whiteStacks = 0;
    for (unsigned bits = 0; bits < choices; ++bits) {
        QVERIFY(randomGridPixel(bits, true, k) != 0);
        whiteStacks += randomGridPixel(bits, false, k) == 0;
    }
    QCOMPARE(whiteStacks, 1);
    for (unsigned subset = 1; subset + 1 < (1u << k); ++subset) {
        std::map<unsigned, int> seen[2];
        for (const bool black : {false, true})
            for (unsigned bits = 0; bits < choices; ++bits)
                ++seen[black][randomGridPixel(bits, black, k) & subset];
        QVERIFY2(seen[0] == seen[1], qPrintable(QStringLiteral("films %1").arg(subset, k, 2, QLatin1Char('0'))));
    }
}

void TestRandomGrid::dealtFilmsStackAndHide_data()
{
    addSetSizes();
}

// Dealt for a 200 × 100 secret: the stack of all is black over the secret
// and shows it at 1/2^(k−1); any k − 1 films are alike where the secret is
// black and where it is white (χ² on their joint pixels).
void TestRandomGrid::dealtFilmsStackAndHide()
{
    QFETCH(int, k);
    const MonoRaster secret = barredSecret(200, 100);
    const QList<MonoRaster> films = randomGridFilms(secret, k);
    QCOMPARE(films.size(), k);
    const std::vector<MonoRaster> all(films.begin(), films.end());
    const MonoRaster stack = stackOfFilms(all);
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x)
            if (secret.isBlack(x, y))
                QVERIFY(stack.isBlack(x, y));
    // About 10 000 white pixels: the contrast within four standard deviations.
    const double expected = 1.0 / (1 << (k - 1));
    QVERIFY2(qAbs(secretContrast(stack, 1, secret) - expected) < 4 * std::sqrt(expected * (1 - expected) / 10000),
             qPrintable(QString::number(secretContrast(stack, 1, secret))));
    for (int left = 0; left < k; ++left) {
        std::vector<MonoRaster> fewer = all;
        fewer.erase(fewer.begin() + left);
        const auto where = [&](bool black) { return blockPatterns(fewer, 1, [&](int x, int y) { return secret.isBlack(x, y) == black; }); };
        const double p = samePatternsPValue(where(true), where(false));
        QVERIFY2(p > 1e-4, qPrintable(QStringLiteral("without film %1: p = %2").arg(left + 1).arg(p)));
    }
}

void TestRandomGrid::otherSetSizesAreRefused()
{
    const MonoRaster secret(8, 8);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, randomGridFilms(secret, 1));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, randomGridFilms(secret, MaxRandomGridFilms + 1));
}

QTEST_GUILESS_MAIN(TestRandomGrid)
#include "test_randomgrid.moc"
