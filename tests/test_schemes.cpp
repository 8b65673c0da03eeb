// SPDX-License-Identifier: GPL-3.0-or-later
#include "coveredfilms.h"
#include "deal.h"
#include "filmstatistics.h"
#include "patterns.h"
#include "reveal.h"
#include "scheme.h"
#include "securerandom.h"

#include <QColor>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>

namespace {

// Every set Velunor makes and its least contrast: how many more subpixels
// of a block k films stacked have black for a black secret pixel than for
// a white one, out of the block's pixels.
struct Set
{
    int k;
    int n;
    int contrast;
    int blockPixels;
};
const Set Sets[] = {
    {2, 2, 2, 4}, {2, 3, 1, 4}, {2, 4, 1, 4}, {3, 3, 1, 4}, {2, 5, 1, 9}, {2, 6, 1, 9},
    {2, 7, 1, 9}, {2, 8, 1, 9}, {2, 9, 1, 9}, {3, 4, 1, 9}, {3, 5, 1, 9}, {4, 4, 1, 9},
};

// Secrets and covers of this size: 3600 blocks of each colour, so that a
// chi-square test sees a few dozen blocks of every pattern at the least.
constexpr int SecretWidth = 120;
constexpr int SecretHeight = 60;

// The ways of choosing `size` of the films 0 to n − 1, each in increasing order.
std::vector<std::vector<int>> subsets(int n, int size)
{
    std::vector<std::vector<int>> chosen;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (int(std::bitset<MaxFilms>(mask).count()) != size)
            continue;
        std::vector<int> films;
        for (int i = 0; i < n; ++i)
            if (mask >> i & 1)
                films.push_back(i);
        chosen.push_back(films);
    }
    return chosen;
}

// Covers of greys: each film's blocks are compared under each quarter of
// its cover's greys, between deals of two secrets for each pair of covers,
// and between deals of two other covers.
constexpr int GreyBands = 4;
constexpr int GreyCoverPairs = 2;
constexpr int OtherCoverComparisons = 2 * GreyBands;

// The comparisons of film blocks inside and outside a picture's black area
// in this file: each (k − 1)-subset of each set, each covered film under
// each colour of its own cover, against the secret and the other cover,
// and each film of a pair of grey covers in each band of its cover.
int securityComparisons()
{
    int comparisons = 2 * 2 * 2 + GreyCoverPairs * 2 * GreyBands + OtherCoverComparisons;
    for (const Set &set : Sets)
        comparisons += int(subsets(set.n, set.k - 1).size());
    return comparisons;
}

// The p-value below which one comparison fails: 0.001 shared out among all
// of them (Bonferroni), so that films, whose randomness no test may fix,
// fail this file by chance in one run of a thousand at most.
double leastPValue()
{
    return 0.001 / securityComparisons();
}

MonoRaster pictureOf(const std::function<bool(int x, int y)> &black)
{
    MonoRaster picture(SecretWidth, SecretHeight);
    for (int y = 0; y < SecretHeight; ++y)
        for (int x = 0; x < SecretWidth; ++x)
            if (black(x, y))
                picture.setPixel(x, y, MonoRaster::Black);
    return picture;
}

MonoRaster leftHalfBlack()
{
    return pictureOf([](int x, int) { return x < SecretWidth / 2; });
}

MonoRaster randomPicture(quint32 seed)
{
    QRandomGenerator random(seed);
    return pictureOf([&](int, int) { return random.bounded(2) == 1; });
}

std::vector<MonoRaster> filmsNumbered(const std::vector<MonoRaster> &films, const std::vector<int> &numbers)
{
    std::vector<MonoRaster> chosen;
    for (int i : numbers)
        chosen.push_back(films[i]);
    return chosen;
}

QString named(const std::vector<int> &films)
{
    QStringList numbers;
    for (int i : films)
        numbers << QString::number(i);
    return QStringLiteral("films {%1}").arg(numbers.join(QLatin1Char(',')));
}

// Whether the films' blocks follow one distribution where `picture` is
// black and where it is white, among the blocks `among` selects.
bool alikeInsideAndOutside(const std::vector<MonoRaster> &films, int side, const MonoRaster &picture,
                           const BlockSelection &among, double *p)
{
    const auto where = [&](bool black) {
        return blockPatterns(films, side, [&](int x, int y) { return among(x, y) && picture.isBlack(x, y) == black; });
    };
    *p = samePatternsPValue(where(true), where(false));
    return *p > leastPValue();
}

void addSetColumns()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("blockPixels");
}

void addSetRows()
{
    addSetColumns();
    for (const Set &set : Sets)
        QTest::addRow("%d of %d", set.k, set.n) << set.k << set.n << set.contrast << set.blockPixels;
}

// A cover's greys: black for the picture's black pixels, white elsewhere.
QImage greys(const MonoRaster &picture)
{
    QImage greys(picture.width(), picture.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            greys.scanLine(y)[x] = picture.isBlack(x, y) ? 0 : 255;
    return greys;
}

QImage flatGrey(int percentBlack)
{
    QImage grey(SecretWidth, SecretHeight, QImage::Format_Grayscale8);
    const int level = 255 * (100 - percentBlack) / 100;
    grey.fill(QColor(level, level, level));
    return grey;
}

QImage photograph(const char *name)
{
    return QImage(QStringLiteral(VELUNOR_TEST_DATA "/") + QLatin1String(name))
        .convertToFormat(QImage::Format_Grayscale8)
        .scaled(SecretWidth, SecretHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// For films of covered pairs.
MonoRaster coverTopHalfBlack()
{
    return pictureOf([](int, int y) { return y < SecretHeight / 2; });
}

// Squares of 10 pixels, as many black as white in each quarter of the picture.
MonoRaster coverChequered()
{
    return pictureOf([](int x, int y) { return (x / 10 + y / 10) % 2 == 1; });
}

} // namespace

class TestSchemes : public QObject
{
    Q_OBJECT

private slots:
    void basisMatricesHideBelowKAndShowFromK_data() { addSetRows(); }
    void basisMatricesHideBelowKAndShowFromK();
    void twoOfTwoUsesTheWindowsPatterns();
    void otherSetsAreRefusedNamingEverySet_data();
    void otherSetsAreRefusedNamingEverySet();
    void kDealtFilmsShowTheSecretAtTheSetsContrast_data() { addSetRows(); }
    void kDealtFilmsShowTheSecretAtTheSetsContrast();
    void fewerDealtFilmsShowNothingOfTheSecret_data() { addSetRows(); }
    void fewerDealtFilmsShowNothingOfTheSecret();
    void anyKFilmsRevealTheSecretExactly_data() { addSetRows(); }
    void anyKFilmsRevealTheSecretExactly();
    void revealRefusesWhatIsNoStack_data();
    void revealRefusesWhatIsNoStack();
    void coveredFilmShowsItsCoverAndNothingElse_data();
    void coveredFilmShowsItsCoverAndNothingElse();
    void coveredFilmsStackedShowTheSecret();
    void coveredFilmsOfPicturesOfOtherSizesAreRefused();
    void coveredFilmsOfGreysHideTheSecret_data();
    void coveredFilmsOfGreysHideTheSecret();
    void coveredFilmsOfGreysHideTheOtherCover();
    void coveredFilmsOfOnePairDifferEachDeal();
    void permutationsAreUniform_data();
    void permutationsAreUniform();
    void chiSquarePValuesMatchTheTables_data();
    void chiSquarePValuesMatchTheTables();
};

void TestSchemes::basisMatricesHideBelowKAndShowFromK()
{
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(int, contrast);
    QFETCH(int, blockPixels);
    const Scheme scheme = thresholdScheme(k, n);
    QCOMPARE(scheme.side * scheme.side, blockPixels);
    QCOMPARE(int(scheme.white.size()), n);
    QCOMPARE(int(scheme.black.size()), n);
    const quint16 unused = quint16(~((1u << scheme.m) - 1));
    for (int i = 0; i < n; ++i) {
        QCOMPARE(scheme.white[i] & unused, 0);
        QCOMPARE(scheme.black[i] & unused, 0);
    }
    for (int size = 1; size <= n; ++size)
        for (const std::vector<int> &rows : subsets(n, size)) {
            // Column j of rows R as a number, row R[r] in bit r.
            std::vector<int> whiteColumns, blackColumns;
            quint16 whiteStack = 0, blackStack = 0;
            for (int j = 0; j < blockPixels; ++j) {
                int white = 0, black = 0;
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    white |= (scheme.white[rows[r]] >> j & 1) << r;
                    black |= (scheme.black[rows[r]] >> j & 1) << r;
                }
                whiteColumns.push_back(white);
                blackColumns.push_back(black);
                whiteStack |= quint16((white != 0) << j);
                blackStack |= quint16((black != 0) << j);
            }
            const int whiteWeight = int(std::bitset<16>(whiteStack).count());
            const int blackWeight = int(std::bitset<16>(blackStack).count());
            const StackWeights weights = stackWeights(scheme, rows);
            QCOMPARE(weights.white, whiteWeight);
            QCOMPARE(weights.black, blackWeight);
            if (size < k) {
                std::sort(whiteColumns.begin(), whiteColumns.end());
                std::sort(blackColumns.begin(), blackColumns.end());
                QVERIFY2(whiteColumns == blackColumns, qPrintable(named(rows)));
            } else {
                QVERIFY2(blackWeight > whiteWeight, qPrintable(named(rows)));
                if (size == k)
                    QCOMPARE(blackWeight - whiteWeight, contrast);
            }
        }
}

void TestSchemes::twoOfTwoUsesTheWindowsPatterns()
{
    const Scheme scheme = thresholdScheme(2, 2);
    const auto block = [](quint16 row) {
        MonoRaster pattern(2, 2);
        for (int j = 0; j < 4; ++j)
            if (row >> j & 1)
                pattern.setPixel(j % 2, j / 2, MonoRaster::Black);
        return pattern;
    };
    QCOMPARE(block(scheme.white[0]), patternA());
    QCOMPARE(block(scheme.white[1]), patternA());
    QCOMPARE(block(scheme.black[0]), patternA());
    QCOMPARE(block(scheme.black[1]), patternB());
}

void TestSchemes::otherSetsAreRefusedNamingEverySet_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::newRow("1 of 2") << 1 << 2;
    QTest::newRow("2 of 1") << 2 << 1;
    QTest::newRow("2 of 10") << 2 << 10;
    QTest::newRow("3 of 2") << 3 << 2;
    QTest::newRow("3 of 6") << 3 << 6;
    QTest::newRow("4 of 5") << 4 << 5;
    QTest::newRow("5 of 5") << 5 << 5;
    QTest::newRow("0 of 0") << 0 << 0;
    QTest::newRow("-2 of 3") << -2 << 3;
}

void TestSchemes::otherSetsAreRefusedNamingEverySet()
{
    QFETCH(int, k);
    QFETCH(int, n);
    try {
        thresholdScheme(k, n);
        QFAIL("made a set Velunor does not make");
    } catch (const std::invalid_argument &error) {
        const QString message = QString::fromStdString(error.what());
        QVERIFY2(message.contains(QStringLiteral("%1 of %2").arg(k).arg(n)), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("2 of 2 to 9, 3 of 3 to 5, 4 of 4")), qPrintable(message));
    }
}

void TestSchemes::kDealtFilmsShowTheSecretAtTheSetsContrast()
{
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(int, contrast);
    QFETCH(int, blockPixels);
    const Scheme scheme = thresholdScheme(k, n);
    const MonoRaster secret = leftHalfBlack();
    const std::vector<MonoRaster> films = dealFilms(scheme, secret);
    QCOMPARE(int(films.size()), n);
    // Shuffled with the rest, the unused columns too lie anywhere in a
    // block: each subpixel is black in some blocks and white in others.
    const auto everyBlock = [](int, int) { return true; };
    for (const MonoRaster &film : films) {
        quint64 everBlack = 0, everWhite = 0;
        for (const auto &[pattern, count] : blockPatterns({film}, scheme.side, everyBlock)) {
            everBlack |= pattern;
            everWhite |= ~pattern;
        }
        const quint64 block = (quint64(1) << blockPixels) - 1;
        QCOMPARE(everBlack & block, block);
        QCOMPARE(everWhite & block, block);
    }
    // Every block of one colour has the same number of black subpixels in a
    // stack, so the measured contrast is exact, not a sample.
    for (const std::vector<int> &numbers : subsets(n, k)) {
        const double measured = secretContrast(stackOfFilms(filmsNumbered(films, numbers)), scheme.side, secret);
        QVERIFY2(qAbs(measured - double(contrast) / blockPixels) < 1e-12,
                 qPrintable(QStringLiteral("%1: %2").arg(named(numbers)).arg(measured)));
    }
}

void TestSchemes::fewerDealtFilmsShowNothingOfTheSecret()
{
    QFETCH(int, k);
    QFETCH(int, n);
    const Scheme scheme = thresholdScheme(k, n);
    const MonoRaster secret = leftHalfBlack();
    const std::vector<MonoRaster> films = dealFilms(scheme, secret);
    const auto everyBlock = [](int, int) { return true; };
    // The films' joint blocks where they hold at most 9 pixels together (at
    // most 512 patterns), else the blocks of their stack, which the eye sees.
    const bool joint = (k - 1) * scheme.side * scheme.side <= 9;
    for (const std::vector<int> &numbers : subsets(n, k - 1)) {
        const std::vector<MonoRaster> chosen = filmsNumbered(films, numbers);
        double p = 0;
        const bool alike = alikeInsideAndOutside(joint ? chosen : std::vector<MonoRaster>{stackOfFilms(chosen)},
                                                 scheme.side, secret, everyBlock, &p);
        QVERIFY2(alike, qPrintable(QStringLiteral("%1: p = %2").arg(named(numbers)).arg(p)));
    }
}

void TestSchemes::anyKFilmsRevealTheSecretExactly()
{
    QFETCH(int, k);
    QFETCH(int, n);
    const Scheme scheme = thresholdScheme(k, n);
    const MonoRaster secret = randomPicture(quint32(10 * k + n));
    const std::vector<MonoRaster> films = dealFilms(scheme, secret);
    for (const MonoRaster &film : films) {
        QCOMPARE(film.width(), scheme.side * SecretWidth);
        QCOMPARE(film.height(), scheme.side * SecretHeight);
    }
    for (int size = k; size <= n; ++size)
        for (const std::vector<int> &numbers : subsets(n, size))
            QVERIFY2(revealFilms(scheme, numbers, filmsNumbered(films, numbers)) == secret, qPrintable(named(numbers)));
}

void TestSchemes::revealRefusesWhatIsNoStack_data()
{
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<int>("filmCount");
    QTest::addColumn<bool>("lastFilmSmaller");
    QTest::newRow("two films of a 3 of 4 set") << std::vector<int>{0, 1} << 2 << false;
    QTest::newRow("no film") << std::vector<int>{} << 0 << false;
    QTest::newRow("film number 4 of films 0 to 3") << std::vector<int>{0, 1, 4} << 3 << false;
    QTest::newRow("film 1 twice") << std::vector<int>{0, 1, 1} << 3 << false;
    QTest::newRow("a number without its film") << std::vector<int>{0, 1, 2} << 2 << false;
    QTest::newRow("films of two sizes") << std::vector<int>{0, 1, 2} << 3 << true;
}

void TestSchemes::revealRefusesWhatIsNoStack()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(int, filmCount);
    QFETCH(bool, lastFilmSmaller);
    const Scheme scheme = thresholdScheme(3, 4);
    std::vector<MonoRaster> films = dealFilms(scheme, leftHalfBlack());
    films.resize(filmCount);
    if (lastFilmSmaller)
        films.back() = MonoRaster(3 * 10, 3 * 10);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, revealFilms(scheme, numbers, films));
}

void TestSchemes::coveredFilmShowsItsCoverAndNothingElse_data()
{
    QTest::addColumn<int>("film");
    QTest::newRow("film 1 shows the top half") << 0;
    QTest::newRow("film 2 shows the squares") << 1;
}

void TestSchemes::coveredFilmShowsItsCoverAndNothingElse()
{
    QFETCH(int, film);
    const MonoRaster secret = leftHalfBlack();
    const MonoRaster covers[2] = {coverTopHalfBlack(), coverChequered()};
    const auto films = dealCoveredFilms(secret, greys(covers[0]), greys(covers[1]));
    const MonoRaster &own = covers[film];
    const MonoRaster &other = covers[1 - film];
    for (bool black : {false, true}) {
        const BlockSelection under = [&](int x, int y) { return own.isBlack(x, y) == black; };
        QCOMPARE(blackFraction(films[film], CoveredSide, under), black ? 3.0 / 4 : 2.0 / 4);
        // Under one colour of its own cover a film's blocks are all of one
        // weight; their arrangement must not tell the secret or the other cover.
        for (const MonoRaster *picture : {&secret, &other}) {
            double p = 0;
            QVERIFY2(alikeInsideAndOutside({films[film]}, CoveredSide, *picture, under, &p),
                     qPrintable(QStringLiteral("%1 under %2 cover: p = %3")
                                    .arg(picture == &secret ? "secret" : "other cover")
                                    .arg(black ? "black" : "white")
                                    .arg(p)));
        }
    }
}

void TestSchemes::coveredFilmsStackedShowTheSecret()
{
    const MonoRaster secret = randomPicture(5);
    const auto films = dealCoveredFilms(secret, greys(coverTopHalfBlack()), greys(coverChequered()));
    const MonoRaster stack = stackShares(films[0], films[1]);
    QCOMPARE(blackFraction(stack, CoveredSide, [&](int x, int y) { return secret.isBlack(x, y); }), 1.0);
    QCOMPARE(blackFraction(stack, CoveredSide, [&](int x, int y) { return !secret.isBlack(x, y); }), 3.0 / 4);
    QCOMPARE(revealCoveredFilms(films[0], films[1]), secret);
}

void TestSchemes::coveredFilmsOfPicturesOfOtherSizesAreRefused()
{
    const MonoRaster secret = leftHalfBlack();
    const QImage small = greys(MonoRaster(10, 10));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dealCoveredFilms(secret, small, greys(secret)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dealCoveredFilms(secret, greys(secret), small));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, dealCoveredFilms(secret, greys(secret), greys(secret).convertToFormat(QImage::Format_RGB32)));
}

void TestSchemes::coveredFilmsOfGreysHideTheSecret_data()
{
    QTest::addColumn<QImage>("cover1");
    QTest::addColumn<QImage>("cover2");
    QTest::newRow("flat greys of 30 % and 70 %") << flatGrey(30) << flatGrey(70);
    QTest::newRow("two photographs") << photograph("photo-still-life.png") << photograph("photo-landscape.png");
}

// Where a film's halftone decides its blocks' weights, under the same
// covers a film alone has the same blocks whether the secret is black or
// white: the left half of films of a left-black and of a right-black
// secret, by each quarter of the film's own cover's greys. Stacked, the
// films show the secret and nothing of the covers.
void TestSchemes::coveredFilmsOfGreysHideTheSecret()
{
    QFETCH(QImage, cover1);
    QFETCH(QImage, cover2);
    const MonoRaster leftBlack = leftHalfBlack();
    const MonoRaster rightBlack = pictureOf([](int x, int) { return x >= SecretWidth / 2; });
    const auto blackThere = dealCoveredFilms(leftBlack, cover1, cover2);
    const auto whiteThere = dealCoveredFilms(rightBlack, cover1, cover2);
    for (int film = 0; film < 2; ++film) {
        const QImage &cover = film == 0 ? cover1 : cover2;
        for (int band = 0; band < GreyBands; ++band) {
            const BlockSelection inBand = [&](int x, int y) {
                return x < SecretWidth / 2 && cover.constScanLine(y)[x] * GreyBands / 256 == band;
            };
            const double p = samePatternsPValue(blockPatterns({blackThere[film]}, CoveredSide, inBand),
                                                blockPatterns({whiteThere[film]}, CoveredSide, inBand));
            QVERIFY2(p > leastPValue(), qPrintable(QStringLiteral("film %1, greys of band %2: p = %3").arg(film + 1).arg(band).arg(p)));
        }
    }
    // Stacked, nothing of the covers: the blocks of the secret's black are
    // all black, the others 3 of 4 black on the whole.
    const MonoRaster stack = stackShares(blackThere[0], blackThere[1]);
    QCOMPARE(blackFraction(stack, CoveredSide, [&](int x, int y) { return leftBlack.isBlack(x, y); }), 1.0);
    QCOMPARE(blackFraction(stack, CoveredSide, [&](int x, int y) { return !leftBlack.isBlack(x, y); }), 3.0 / 4);
}

// A film's blocks are the same whatever the other film's cover: each film
// dealt with its photograph and, for the other, flat greys of 20 % and of
// 80 %, compared by each quarter of its own cover's greys.
void TestSchemes::coveredFilmsOfGreysHideTheOtherCover()
{
    const MonoRaster secret = leftHalfBlack();
    const std::array<QImage, 2> own{photograph("photo-still-life.png"), photograph("photo-landscape.png")};
    const std::array<QImage, 2> others{flatGrey(20), flatGrey(80)};
    for (int film = 0; film < 2; ++film) {
        std::array<MonoRaster, 2> dealt;
        for (int other = 0; other < 2; ++other)
            dealt[std::size_t(other)] = (film == 0 ? dealCoveredFilms(secret, own[0], others[std::size_t(other)])
                                                   : dealCoveredFilms(secret, others[std::size_t(other)], own[1]))[std::size_t(film)];
        const QImage &cover = own[std::size_t(film)];
        for (int band = 0; band < GreyBands; ++band) {
            const BlockSelection inBand = [&](int x, int y) { return cover.constScanLine(y)[x] * GreyBands / 256 == band; };
            const double p = samePatternsPValue(blockPatterns({dealt[0]}, CoveredSide, inBand), blockPatterns({dealt[1]}, CoveredSide, inBand));
            QVERIFY2(p > leastPValue(), qPrintable(QStringLiteral("film %1, greys of band %2: p = %3").arg(film + 1).arg(band).arg(p)));
        }
    }
}

// Dealt twice from the same pictures, a film's blocks are arranged afresh:
// its pixels differ as often as two independent arrangements of the
// blocks' weights differ, p(1 − q) + q(1 − p) for blocks p and q black.
void TestSchemes::coveredFilmsOfOnePairDifferEachDeal()
{
    const MonoRaster secret = leftHalfBlack();
    const QImage cover1 = photograph("photo-still-life.png");
    const QImage cover2 = photograph("photo-landscape.png");
    const auto first = dealCoveredFilms(secret, cover1, cover2);
    const auto second = dealCoveredFilms(secret, cover1, cover2);
    for (int film = 0; film < 2; ++film) {
        double expected = 0;
        qint64 differing = 0;
        for (int y = 0; y < SecretHeight; ++y)
            for (int x = 0; x < SecretWidth; ++x) {
                const quint64 a = blockPixels(first[film], CoveredSide, x, y);
                const quint64 b = blockPixels(second[film], CoveredSide, x, y);
                const double p = std::bitset<4>(a).count() / 4.0, q = std::bitset<4>(b).count() / 4.0;
                expected += 4 * (p * (1 - q) + q * (1 - p));
                differing += qint64(std::bitset<4>(a ^ b).count());
            }
        const double pixels = 4.0 * SecretWidth * SecretHeight;
        QVERIFY2(qAbs(differing / pixels - expected / pixels) < 0.015 && differing / pixels > 0.3,
                 qPrintable(QStringLiteral("film %1: %2 of pixels differ, %3 expected").arg(film + 1).arg(differing / pixels).arg(expected / pixels)));
    }
}

void TestSchemes::permutationsAreUniform_data()
{
    QTest::addColumn<int>("count");
    for (int count = 1; count <= 5; ++count)
        QTest::addRow("%d items", count) << count;
}

// Every order of a few items equally often, within chance (p > 0.0001).
void TestSchemes::permutationsAreUniform()
{
    QFETCH(int, count);
    int orders = 1;
    for (int i = 2; i <= count; ++i)
        orders *= i;
    const int draws = 500 * orders;
    std::map<std::vector<int>, int> seen;
    SecureRandom random;
    for (int d = 0; d < draws; ++d) {
        const auto order = random.permutation(count);
        const std::vector<int> items(order.begin(), order.begin() + count);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < count; ++i)
            QCOMPARE(sorted[i], i);
        ++seen[items];
    }
    QCOMPARE(int(seen.size()), orders);
    double statistic = 0;
    for (const auto &[order, times] : seen)
        statistic += (times - 500.0) * (times - 500.0) / 500.0;
    const double p = chiSquarePValue(statistic, orders - 1);
    QVERIFY2(orders == 1 || p > 1e-4, qPrintable(QStringLiteral("p = %1").arg(p)));
}

void TestSchemes::chiSquarePValuesMatchTheTables_data()
{
    // Critical values from printed chi-square tables.
    QTest::addColumn<double>("statistic");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("p");
    QTest::newRow("1 degree, 3.841") << 3.841 << 1 << 0.05;
    QTest::newRow("1 degree, 10.828") << 10.828 << 1 << 0.001;
    QTest::newRow("5 degrees, 1.145") << 1.145 << 5 << 0.95;
    QTest::newRow("10 degrees, 18.307") << 18.307 << 10 << 0.05;
    QTest::newRow("35 degrees, 66.619") << 66.619 << 35 << 0.001;
    QTest::newRow("100 degrees, 124.342") << 124.342 << 100 << 0.05;
    QTest::newRow("100 degrees, 77.929") << 77.929 << 100 << 0.95;
}

void TestSchemes::chiSquarePValuesMatchTheTables()
{
    QFETCH(double, statistic);
    QFETCH(int, degrees);
    QFETCH(double, p);
    const double computed = chiSquarePValue(statistic, degrees);
    QVERIFY2(qAbs(computed - p) < p * 2e-3, qPrintable(QString::number(computed)));
}

QTEST_GUILESS_MAIN(TestSchemes)
#include "test_schemes.moc"
