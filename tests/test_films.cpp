// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of films made by the real velunor-shares and read back from their
// files: any k of them show the secret with the contrast of their scheme,
// fewer show nothing of it, and covered films show their own pictures.
#include "filmstatistics.h"
#include "pictures.h"
#include "sharefile.h"
#include "sharescommand.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The secret picture is black on its left half. Fitted into the encoded part
// of the 200 × 100 message (from column and row 3), it lies at columns 4 to
// 197 and rows 3 to 99; these regions of blocks lie well inside each half.
bool inBlackHalf(int x, int y) { return x >= 12 && x < 92 && y >= 12 && y < 92; }
bool inWhiteHalf(int x, int y) { return x >= 112 && x < 190 && y >= 12 && y < 92; }
// And the covers' top and bottom halves, well inside each.
bool inTopHalf(int, int y) { return y >= 8 && y < 45; }
bool inBottomHalf(int, int y) { return y >= 58 && y < 95; }

QImage halves(Qt::Orientation split)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(split == Qt::Horizontal ? QRect(0, 0, 200, 200) : QRect(0, 0, 400, 100), Qt::black);
    return picture;
}

// Every way to choose `count` of the numbers 0 to n − 1, in rising order.
QList<std::vector<int>> subsets(int n, int count)
{
    QList<std::vector<int>> all;
    for (int bits = 0; bits < 1 << n; ++bits)
        if (qPopulationCount(quint32(bits)) == uint(count)) {
            std::vector<int> subset;
            for (int i = 0; i < n; ++i)
                if (bits >> i & 1)
                    subset.push_back(i);
            all << subset;
        }
    return all;
}

std::vector<MonoRaster> chosen(const std::vector<MonoRaster> &films, const std::vector<int> &numbers)
{
    std::vector<MonoRaster> some;
    for (const int number : numbers)
        some.push_back(films[std::size_t(number)]);
    return some;
}

// Whether the blocks' patterns are distributed alike in the two regions,
// at 0.001 shared among `tests` tests.
bool alike(const std::vector<MonoRaster> &films, int side, const BlockSelection &a, const BlockSelection &b, int tests)
{
    const double p = samePatternsPValue(blockPatterns(films, side, a), blockPatterns(films, side, b));
    if (p <= 0.001 / tests)
        qWarning("p = %g", p);
    return p > 0.001 / tests;
}

constexpr double Tolerance = 0.03; // several standard deviations of a fraction over thousands of blocks

} // namespace

class TestFilms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anyKShowTheSecretAndFewerNothing_data();
    void anyKShowTheSecretAndFewerNothing();
    void coveredFilmsShowTheirCovers();
    void relabelledFilmsAreRefused_data();
    void relabelledFilmsAreRefused();

private:
    std::vector<MonoRaster> dealt(const QStringList &options, const QString &name, int n);
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

void TestFilms::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(halves(Qt::Horizontal).save(path("left-black.png")));
    QVERIFY(halves(Qt::Vertical).save(path("top-black.png")));
}

std::vector<MonoRaster> TestFilms::dealt(const QStringList &options, const QString &name, int n)
{
    const Run run = runShares(folder.path(), QStringList{"deal", "--picture", "left-black.png", "--dither", "threshold",
                                                         "--no-levels", "-o", name + ".png"} + options);
    if (run.status != 0)
        qFatal("deal failed: %s", qPrintable(run.err));
    std::vector<MonoRaster> films;
    for (int number = 1; number <= n; ++number) {
        const ShareFile film = readShareFile(path(QStringLiteral("%1-%2.png").arg(name).arg(number)));
        if (film.kind != ShareKind::Film || film.film.number != number)
            qFatal("%s-%d.png is not film %d", qPrintable(name), number, number);
        films.push_back(film.pixels);
    }
    return films;
}

void TestFilms::anyKShowTheSecretAndFewerNothing_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("contrast"); // the least black-minus-white of k films in a block
    QTest::newRow("2 of 2") << 2 << 2 << 2 << 2.0 / 4;
    QTest::newRow("2 of 3") << 2 << 3 << 2 << 1.0 / 4;
    QTest::newRow("3 of 3") << 3 << 3 << 2 << 1.0 / 4;
    QTest::newRow("3 of 4") << 3 << 4 << 3 << 1.0 / 9;
    QTest::newRow("2 of 5") << 2 << 5 << 3 << 1.0 / 9;
    QTest::newRow("4 of 4") << 4 << 4 << 3 << 1.0 / 9;
}

void TestFilms::anyKShowTheSecretAndFewerNothing()
{
    QFETCH(int, k);
    QFETCH(int, n);
    QFETCH(int, side);
    QFETCH(double, contrast);
    const std::vector<MonoRaster> films = dealt({"--k", QString::number(k), "--n", QString::number(n)}, QTest::currentDataTag(), n);
    QCOMPARE(films[0].width(), 200 * side);
    for (const std::vector<int> &subset : subsets(n, k)) {
        const MonoRaster stack = stackOfFilms(chosen(films, subset));
        const double measured = blackFraction(stack, side, inBlackHalf) - blackFraction(stack, side, inWhiteHalf);
        QVERIFY2(std::abs(measured - contrast) < Tolerance, qPrintable(QString::number(measured)));
    }
    const QList<std::vector<int>> fewer = subsets(n, k - 1);
    for (const std::vector<int> &subset : fewer)
        QVERIFY(alike(chosen(films, subset), side, inBlackHalf, inWhiteHalf, int(fewer.size())));

    // Any k reveal the secret exactly: black on the left half, white on the right.
    // The last film and then the first, in no order of theirs.
    QStringList revealing{QStringLiteral("%1-%2.png").arg(QTest::currentDataTag()).arg(n)};
    for (int number = 1; revealing.size() < k; ++number)
        revealing << QStringLiteral("%1-%2.png").arg(QTest::currentDataTag()).arg(number);
    const QString secret = QStringLiteral("%1-secret.png").arg(QTest::currentDataTag());
    QCOMPARE(runShares(folder.path(), QStringList{"reveal"} + revealing + QStringList{"-o", secret}).status, 0);
    const QString stacked = QStringLiteral("%1-stack.png").arg(QTest::currentDataTag());
    QCOMPARE(runShares(folder.path(), QStringList{"stack"} + revealing + QStringList{"-o", stacked}).status, 0);
    std::vector<MonoRaster> revealingFilms;
    for (const QString &file : revealing)
        revealingFilms.push_back(readShareFile(path(file)).pixels);
    QCOMPARE(monoOf(path(stacked)), stackOfFilms(revealingFilms));
    const MonoRaster revealed = monoOf(path(secret));
    QCOMPARE(revealed.width(), 200);
    for (int y = 12; y < 92; y += 8)
        for (int x = 12; x < 190; x += 8)
            if (inBlackHalf(x, y) || inWhiteHalf(x, y))
                QCOMPARE(revealed.isBlack(x, y), inBlackHalf(x, y));
}

// A covered pair: each film alone shows its own cover (3 of 4 pixels under
// black, 2 under white) and nothing of the secret; stacked, the secret at
// 4 of 4 against 3 of 4.
void TestFilms::coveredFilmsShowTheirCovers()
{
    QVERIFY(halves(Qt::Horizontal).mirrored(true, false).save(path("right-black.png")));
    const std::vector<MonoRaster> films = dealt({"--k", "2", "--n", "2", "--covers", "top-black.png,right-black.png"}, "covered", 2);
    const auto both = [](const BlockSelection &a, const BlockSelection &b) {
        return [a, b](int x, int y) { return a(x, y) && b(x, y); };
    };
    // Film 1's cover is black on top, film 2's on the right, where the secret is white.
    QVERIFY(std::abs(blackFraction(films[0], 2, inTopHalf) - 0.75) < Tolerance);
    QVERIFY(std::abs(blackFraction(films[0], 2, inBottomHalf) - 0.5) < Tolerance);
    QVERIFY(std::abs(blackFraction(films[1], 2, inWhiteHalf) - 0.75) < Tolerance);
    QVERIFY(std::abs(blackFraction(films[1], 2, inBlackHalf) - 0.5) < Tolerance);
    // Under one cover colour, nothing of the secret.
    QVERIFY(alike({films[0]}, 2, both(inTopHalf, inBlackHalf), both(inTopHalf, inWhiteHalf), 2));
    QVERIFY(alike({films[0]}, 2, both(inBottomHalf, inBlackHalf), both(inBottomHalf, inWhiteHalf), 2));

    const MonoRaster stack = stackOfFilms(films);
    QCOMPARE(blackFraction(stack, 2, inBlackHalf), 1.0);
    QVERIFY(std::abs(blackFraction(stack, 2, inWhiteHalf) - 0.75) < 1e-9);
}

void TestFilms::relabelledFilmsAreRefused_data()
{
    QTest::addColumn<QString>("pixelsOf"); // the film whose pixels the forged film 3 holds
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a copy of film 2") << "forge-2.png" << "forged-3.png: it holds the same pixels as forge-2.png: it is not film 3 of the set but a copy of film 2";
    QTest::newRow("film 3 of another set") << "other-3.png"
                                           << "forge-1.png, forge-2.png, forged-3.png do not stack as the films their labels name: block (";
}

// A film relabelled as another of its set, its entries changed and its
// pixels another film's. Stacked with the films it joins, a copy of one of
// them stacks as k − 1 films do, which is the white of k films: the secret
// would show all white.
void TestFilms::relabelledFilmsAreRefused()
{
    QFETCH(QString, pixelsOf);
    QFETCH(QString, refusal);
    dealt({"--k", "3", "--n", "4", "--force"}, "forge", 4);
    dealt({"--k", "3", "--n", "4", "--force"}, "other", 4);
    ShareFile forged = readShareFile(path("forge-3.png"));
    forged.pixels = readShareFile(path(pixelsOf)).pixels;
    writeShareFile(path("forged-3.png"), forged, Existing::Replace);
    for (const char *command : {"stack", "reveal"}) {
        QFile::remove(path("forged-out.png"));
        const Run run = runShares(folder.path(), {command, "forge-1.png", "forge-2.png", "forged-3.png", "-o", "forged-out.png"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("velunor-shares: " + refusal), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(path("forged-out.png")));
    }
}

QTEST_MAIN(TestFilms)
#include "test_films.moc"
