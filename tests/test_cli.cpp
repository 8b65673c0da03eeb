// SPDX-License-Identifier: GPL-3.0-or-later
// The real velunor-shares binary on real files in a temporary folder.
#include "keyshare.h"
#include "messageraster.h"
#include "pictures.h"
#include "pngfixtures.h"
#include "sharefile.h"
#include "sharescommand.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Its 19 characters feed more than one check: the pixel-count thresholds in the round-trip and
// random-grid tests, and the overlong text in badInputChangesNoFile_data, which repeats it nine
// times. A shorter or longer sentence means rechecking those numbers.
const QString Secret = QStringLiteral("Kaffee wird zu Satz");

// The pHYs chunk's pixels per metre, read from the file's bytes.
quint32 pixelsPerMetre(const QByteArray &png)
{
    // A PNG chunk is a length, a four-letter type and then its data, so the search lands on the
    // type and the data starts four bytes later.
    const int at = png.indexOf("pHYs");
    // The first field of the data is the horizontal density, a big-endian 32-bit number: 2500 is
    // stored as 00 00 09 C4. The vertical density and the unit byte after it are not looked at. A
    // file without the chunk gives 0, which matches no expected value.
    return at < 0 ? 0 : qFromBigEndian<quint32>(png.constData() + at + 4);
}

// How many of the four pixels of block (bx, by) are black.
int blackInBlock(const MonoRaster &raster, int bx, int by)
{
    // The four booleans add up to a number from 0 to 4. Block (3, 5) covers pixels (6, 10) to (7,
    // 11), so a caller must keep bx below half the raster's width and by below half its height.
    return raster.isBlack(2 * bx, 2 * by) + raster.isBlack(2 * bx + 1, 2 * by) + raster.isBlack(2 * bx, 2 * by + 1)
         + raster.isBlack(2 * bx + 1, 2 * by + 1);
}

} // namespace

// Runs the command-line program as a separate process and checks its exit status, its messages and
// the files it leaves. Qt Test calls the slots in the order they are declared, and they all work
// in one folder: initTestCase makes the common shares and damaged inputs, and later tests read
// them and add their own. The order therefore matters, as disc.png comes from
// pictureSecretIsFittedAndCentred and is named again by rows of badInputChangesNoFile. A slot
// whose name ends in _data fills the table of rows for the slot of the same name without that
// ending.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, and runs none of the tests if it fails, so a
    // test may take the files made here as given.
    void initTestCase();
    void keyEncodeStackAndRevealRoundTrip();
    void randomGridPairRevealsItsSecret();
    void randomGridSecretShowsWhole();
    void randomGridSetsRevealOnlyWhole_data();
    void randomGridSetsRevealOnlyWhole();
    void freshKeysAreBalancedAndDiffer();
    void resolutionFollowsPixelMm_data();
    void resolutionFollowsPixelMm();
    void pictureSecretIsFittedAndCentred();
    void stackSaysWhatItShows_data();
    void stackSaysWhatItShows();
    void badInputChangesNoFile_data();
    void badInputChangesNoFile();
    void helpAndVersion();
    void manualListsEveryOption();
    void filmsSayWhatTheyShow_data();
    void filmsSayWhatTheyShow();
    void printedFilmsAreLabelled();
    void forceReplacesWithANewFile_data();
    void forceReplacesWithANewFile();
    void printWarnsOfPixelsTonerFills();
    void revealedSecretsAreDeflatedFully();
    void textTooLargeNamesTheLargestSizeThatFits();
    void keysAreTheirOwnersAlone_data();
    void keysAreTheirOwnersAlone();

private:
    Run shares(const QStringList &arguments);
    // The test process does not itself work inside the folder, so whatever it opens directly needs
    // this full path, while the program's arguments can use the bare name.
    QString path(const QString &name) const { return folder.filePath(name); }

    // The one piece of state the tests share. QTemporaryDir deletes the folder with its contents
    // when the test object is destroyed, so no test has to clear up after itself.
    QTemporaryDir folder;
};

Run TestCli::shares(const QStringList &arguments)
{
    // The program runs with the test folder as its place of work, so "key.png" among the arguments
    // and path("key.png") in a check are the same file.
    return runShares(folder.path(), arguments);
}

void TestCli::initTestCase()
{
    // Everything below writes into this folder, so a folder that could not be created has to stop
    // the run here.
    QVERIFY(folder.isValid());
    // Without --size a key is 400 × 200 pixels, which is 200 × 100 blocks of 2 × 2. The loops over
    // 200 columns and 100 rows in the tests below rest on that default.
    QCOMPARE(shares({"key", "-o", "key.png"}).status, 0);
    // A key of another size than the default one, for the rows where a pair must be refused
    // because its sizes differ. It also stands in as the existing file that a command must not
    // replace.
    QCOMPARE(shares({"key", "-o", "small-key.png", "--size", "200x100"}).status, 0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", Secret, "-o", "share2.png"}).status, 0);
    // A pair on a random grid beside the pair of blocks, with the same secret. Its raster is 200 ×
    // 100 pixels, as many as the key above has blocks.
    QCOMPARE(shares({"key", "--grid", "random", "-o", "grid-key.png"}).status, 0);
    QCOMPARE(shares({"encode", "--key", "grid-key.png", "--text", Secret, "-o", "grid-share2.png"}).status, 0);

    // The damaged files are made from a real key's bytes, so each differs from a good share in the
    // one respect that its row in badInputChangesNoFile_data is about.
    const QByteArray key = bytesOf(path("key.png"));
    writeBytes(path("empty.png"), {});
    // The first half keeps the PNG signature and header, so the file is recognised as a PNG and
    // the fault shows up only once its pixel data ends too soon.
    writeBytes(path("truncated.png"), key.left(key.size() / 2));
    QByteArray corrupt = key;
    // Twenty bytes are changed inside the compressed pixel data, from 36 bytes into it, as the
    // search finds the four-letter type in front of it. Signature, header and chunk lengths stay
    // intact, so the damage has to be noticed in the data. XOR with a value other than 0 changes
    // each byte, whatever it was.
    for (int at = corrupt.indexOf("IDAT") + 40; at < corrupt.indexOf("IDAT") + 60; ++at)
        corrupt[at] = char(corrupt[at] ^ 0x5A);
    writeBytes(path("corrupt.png"), corrupt);
    // The dimensions amount to ten thousand million pixels. Two rows use the file, one as a share
    // and one as a secret picture, since the two are refused with different messages.
    writeBytes(path("huge.png"), declaredPng(100000, 100000));
    writeBytes(path("secret.txt"), Secret.toUtf8());
    // print refuses an output that does not end in .pdf, .svg or .png, so to test a PDF output
    // that is also the key, a readable share has to carry that ending.
    writeBytes(path("key.pdf"), key); // a share whatever its name

    // A share may load as a one-bit image, where setPixel takes an index into a colour table. In
    // RGB32 the colours set below are stored as given, the grey among them.
    const QImage share = QImage(path("key.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(share.save(path("share.jpg"), "JPEG", 100));
    QImage grey = share;
    // One grey pixel in an otherwise good share. The refusal must name this very position, (10,
    // 10).
    grey.setPixel(10, 10, qRgb(128, 128, 128));
    QVERIFY(grey.save(path("grey.png")));
    // 401 is odd, so blocks two pixels wide cannot fill the row. The height is even, which leaves
    // the width as the one thing wrong.
    QImage odd(401, 200, QImage::Format_RGB32);
    odd.fill(Qt::white);
    QVERIFY(odd.save(path("odd.png")));
    // A second key of the same size as key.png. Pairs mixed from the two cannot be told apart by
    // their dimensions, so the program has to notice from the pixels that the keys differ. Being
    // BMP files, they also put the second share format through the same commands.
    QCOMPARE(shares({"key", "-o", "other-key.bmp"}).status, 0);
    QCOMPARE(shares({"encode", "--key", "other-key.bmp", "--text", Secret, "-o", "other-share2.bmp"}).status, 0);
    // At 2 mm a pixel this key is 400 × 2 = 800 mm wide, far beyond A4, so printing it fails
    // because of the size recorded in the key and not because of an option.
    QCOMPARE(shares({"key", "-o", "coarse-key.png", "--pixel-mm", "2"}).status, 0);
    QCOMPARE(shares({"key", "-o", "tiny-key.png", "--size", "8x8"}).status, 0);
    // QFile::link makes a symbolic link here. The link and its target are two names for one file,
    // which a comparison of names alone would take for two.
    QVERIFY(QFile::link(path("key.png"), path("link-to-key.png")));
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
    // the letter e is one: written in one piece, \xdf and e would be read as a single number too
    // large for a char. The first byte that is not UTF-8, 0xf6, is at position 2.
    writeBytes(path("latin1.txt"), QByteArray("Gr\xf6\xdf" "e"));
    // "/" and "/" again in longer forms than its one byte, a UTF-16
    // surrogate, and a character past U+10FFFF: none is UTF-8.
    writeBytes(path("overlong-2.txt"), QByteArray("a\xC0\xAF"));
    // The letter a in front puts the bad character at byte 1 in these four files, so a message
    // that merely reported the start of the file would be noticed.
    writeBytes(path("overlong-3.txt"), QByteArray("a\xE0\x80\xAF"));
    writeBytes(path("surrogate.txt"), QByteArray("a\xED\xA0\x80"));
    writeBytes(path("past-unicode.txt"), QByteArray("a\xF4\x90\x80\x80"));
    // Printing to page.png with one share a page makes page-1.png and page-2.png. The first is a
    // file that could be replaced and the second a folder that cannot, so a command that wrote
    // page 1 before it looked at page 2 would destroy the old text.
    writeBytes(path("page-1.png"), "the page printed before");
    QVERIFY(QDir(folder.path()).mkdir("page-2.png"));
    // Two sets with the same secret, k and n. Their films agree in everything but the deal they
    // come from, so a mixture can be refused only by the set's fingerprint.
    QCOMPARE(shares({"deal", "--k", "3", "--n", "5", "--text", Secret, "-o", "set.png"}).status, 0);
    QCOMPARE(shares({"deal", "--k", "3", "--n", "5", "--text", Secret, "-o", "other-set.png"}).status, 0);
    // A 3-of-4 set has blocks of 3 × 3 pixels, hence sizes that are multiples of 3: 399 = 3 × 133
    // and 195 = 3 × 65. The films are written as odd-1.png to odd-4.png, so the 401 × 200 picture
    // odd.png made above stays as it is, and no --force is needed.
    QCOMPARE(shares({"deal", "--k", "3", "--n", "4", "--text", "A", "--size", "399x195", "-o", "odd.png"}).status, 0);
    // The picture options that shape greys are taken for the covers of a text secret.
    QCOMPARE(shares({"deal", "--k", "2", "--n", "2", "--text", "x", "--covers", "share.jpg,share.jpg", "--invert", "--no-levels", "-o", "covered.png"}).status, 0);
    // Either pattern of a block has one black pixel in its upper row and one in its lower. With
    // both upper pixels black the first block has three, which is neither pattern, whichever one
    // the key happened to draw there.
    QImage strange = share;
    strange.setPixel(1, 0, qRgb(0, 0, 0));
    strange.setPixel(0, 0, qRgb(0, 0, 0));
    QVERIFY(strange.save(path("strange.png")));
}

// A key and its share 2 stacked: each message block fully black, every
// other block half black; reveal gives the text laid out as the window does.
void TestCli::keyEncodeStackAndRevealRoundTrip()
{
    QCOMPARE(shares({"stack", "key.png", "share2.png", "-o", "stack.png"}).status, 0);
    QCOMPARE(shares({"reveal", "key.png", "share2.png", "-o", "secret.png"}).status, 0);
    const MonoRaster secret = monoOf(path("secret.png"));
    const MonoRaster stack = monoOf(path("stack.png"));
    // The expected raster is laid out in this process with the message font and the text width
    // that the code shares. A revealed raster has one pixel for each block, so the two can be
    // compared directly.
    QCOMPARE(secret, messageRaster(displayLines(Secret, messageFont(), MemoTextWidth)));
    int textBlocks = 0;
    for (int by = 0; by < 100; ++by)
        for (int bx = 0; bx < 200; ++bx) {
            // Each share has two black pixels in a block. Where the secret is white both shares
            // hold the same pattern, and the stack keeps two; where it is black they hold opposite
            // patterns, which together fill all four.
            QCOMPARE(blackInBlock(stack, bx, by), secret.isBlack(bx, by) ? 4 : 2);
            textBlocks += secret.isBlack(bx, by);
        }
    // A blank secret would pass the comparison in the loop, since a white block with two black
    // pixels is right there. This makes sure that there was text to compare.
    QVERIFY(textBlocks > 200);

    // A text file gives the same share 2 as the text: only the key's
    // pixels and the secret decide it.
    QCOMPARE(shares({"encode", "--key", "key.png", "--text-file", "secret.txt", "-o", "from-file.png"}).status, 0);
    // The pixels are compared and not the files' bytes, since it is the pixels that the key and
    // the secret decide.
    QCOMPARE(readShareFile(path("from-file.png")).pixels, readShareFile(path("share2.png")).pixels);
}

// A random-grid key is a PNG that says so, a pixel a secret pixel at twice
// a block's pixel size; its share 2 differs from it exactly where the
// secret is black, outside the border that fingerprints the key, and their
// stack is black there and half black elsewhere.
void TestCli::randomGridPairRevealsItsSecret()
{
    const QImage key(path("grid-key.png"));
    QCOMPARE(key.size(), QSize(200, 100));
    QCOMPARE(key.text("Velunor grid"), QStringLiteral("random"));
    // One metre divided by 0.0008 m is 1250.
    QCOMPARE(key.dotsPerMeterX(), 1250); // 0.8 mm
    const ShareFile read = readShareFile(path("grid-key.png"));
    const ShareFile share2 = readShareFile(path("grid-share2.png"));
    // The flag has to be read back from both files: the pixels of a random grid follow no block
    // pattern, and commands that take two shares must be able to tell the two kinds apart.
    QVERIFY(read.randomGrid && share2.randomGrid);
    QCOMPARE(shares({"reveal", "grid-key.png", "grid-share2.png", "-o", "grid-secret.png", "--force"}).status, 0);
    const Run stacked = shares({"stack", "grid-key.png", "grid-share2.png", "-o", "grid-stack.png", "--force"});
    QCOMPARE(stacked.status, 0);
    QVERIFY2(stacked.out.contains("hide the secret: the stack shows it"), qPrintable(stacked.out));
    const MonoRaster secret = monoOf(path("grid-secret.png"));
    const MonoRaster stack = monoOf(path("grid-stack.png"));
    QCOMPARE(QSize(secret.width(), secret.height()), QSize(200, 100));
    int black = 0, white = 0, whiteStacked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // On a random grid each secret pixel has one pixel in either share: equal means white,
            // different means black. That is an exclusive or, which reveal has to reproduce, while
            // the stack below is a plain or, as films laid on each other are.
            const bool differ = read.pixels.isBlack(x, y) != share2.pixels.isBlack(x, y);
            QCOMPARE(secret.isBlack(x, y), differ);
            // Share 2 repeats the key's first six columns and six rows, so no difference may
            // appear there. If secret pixels reached into this border, the key's fingerprint could
            // no longer be read from share 2.
            QVERIFY(!differ || (x >= 6 && y >= 6));
            QCOMPARE(stack.isBlack(x, y), read.pixels.isBlack(x, y) || share2.pixels.isBlack(x, y));
            black += differ;
            white += !differ;
            // Where the secret is white the two shares are equal, so the stack is black just where
            // the key is. The count thus measures how evenly the key's pixels were drawn.
            whiteStacked += !differ && stack.isBlack(x, y);
        }
    QVERIFY(black > 300); // the text
    // The key is really random, so the share of black can only be near one half. For about 20000
    // pixels the standard deviation of that fraction is 0.5 / √20000, about 0.0035, and the limit
    // of 0.02 is more than five of them, which chance practically does not reach.
    QVERIFY(qAbs(double(whiteStacked) / white - 0.5) < 0.02);
}

// A secret shows whole on a random grid, right of and below the key's
// six-pixel border that share 2 keeps. A text lies as on a share of blocks,
// three pixels further right and down, its umlauts' dots too. A black
// picture of 194 × 94 fills the part that share 2 encodes exactly.
void TestCli::randomGridSecretShowsWhole()
{
    // The dots of the capitals reach higher than the other letters do, so they are the first thing
    // to be lost if the top of the text runs into the border.
    const QString text = QStringLiteral("ÄÖÜ Jäger");
    QCOMPARE(shares({"encode", "--key", "grid-key.png", "--text", text, "-o", "umlaut-grid.png", "--force"}).status, 0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", text, "-o", "umlaut-blocks.png", "--force"}).status, 0);
    QCOMPARE(shares({"reveal", "grid-key.png", "umlaut-grid.png", "-o", "umlaut-grid-secret.png", "--force"}).status, 0);
    QCOMPARE(shares({"reveal", "key.png", "umlaut-blocks.png", "-o", "umlaut-blocks-secret.png", "--force"}).status, 0);
    const MonoRaster onGrid = monoOf(path("umlaut-grid-secret.png"));
    const MonoRaster onBlocks = monoOf(path("umlaut-blocks-secret.png"));
    QVERIFY(onBlocks.blackCount() > 100);
    MonoRaster moved(200, 100);
    // The encoded part starts at block 3 on a share of blocks and at pixel 6 on a random grid,
    // which is a shift of 6 − 3 = 3. A text pixel at (10, 20) in the one has to lie at (13, 23) in
    // the other.
    moved.blacken(onBlocks, QPoint(3, 3));
    // The size is checked before the loop, which reads both rasters up to (199, 99).
    QVERIFY(onGrid.width() == 200 && onGrid.height() == 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            QVERIFY2(onGrid.isBlack(x, y) == moved.isBlack(x, y), qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));

    // 200 − 6 = 194 and 100 − 6 = 94, so the picture fits without being scaled. Any row or column
    // that got lost or moved then shows up as a white edge or as black inside the border.
    QImage black(194, 94, QImage::Format_RGB32);
    black.fill(Qt::black);
    QVERIFY(black.save(path("black.png")));
    QCOMPARE(shares({"encode", "--key", "grid-key.png", "--picture", "black.png", "-o", "black-share2.png", "--force"}).status, 0);
    QCOMPARE(shares({"reveal", "grid-key.png", "black-share2.png", "-o", "black-secret.png", "--force"}).status, 0);
    const MonoRaster secret = monoOf(path("black-secret.png"));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            QVERIFY2(secret.isBlack(x, y) == (x >= 6 && y >= 6), qPrintable(QStringLiteral("at (%1, %2)").arg(x).arg(y)));
}

void TestCli::randomGridSetsRevealOnlyWhole_data()
{
    // On a random grid these are sets where k equals n: every film is needed, and no subset is
    // enough.
    QTest::addColumn<int>("k");
    for (int k = 2; k <= 4; ++k)
        QTest::addRow("%d of %d", k, k) << k;
}

// A random grid of k films: all k reveal the secret, black where an odd
// number of them is, and stack black wherever it is; k − 1 are refused as
// too few.
void TestCli::randomGridSetsRevealOnlyWhole()
{
    QFETCH(int, k);
    const QString base = QStringLiteral("grid-set-%1.png").arg(k);
    QCOMPARE(shares({"deal", "--grid", "random", "--k", QString::number(k), "--n", QString::number(k), "--text", Secret, "-o", base, "--force"}).status, 0);
    QStringList films;
    // deal puts the number of the film before the extension, so grid-set-3.png as the output name
    // gives grid-set-3-1.png to grid-set-3-3.png.
    for (int film = 1; film <= k; ++film)
        films << QStringLiteral("grid-set-%1-%2.png").arg(k).arg(film);
    QCOMPARE(shares(QStringList{"reveal"} + films + QStringList{"-o", "grid-set-secret.png", "--force"}).status, 0);
    QCOMPARE(shares(QStringList{"stack"} + films + QStringList{"-o", "grid-set-stack.png", "--force"}).status, 0);
    const MonoRaster secret = monoOf(path("grid-set-secret.png"));
    const MonoRaster stack = monoOf(path("grid-set-stack.png"));
    QList<MonoRaster> pixels;
    for (const QString &film : films)
        pixels << readShareFile(path(film)).pixels;
    int black = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            // Toggled once for each black film, so it ends up true for an odd count. With three
            // films, black in one or in all three means a black secret pixel, and black in two or
            // none means a white one.
            bool odd = false;
            for (const MonoRaster &film : pixels)
                odd ^= film.isBlack(x, y);
            QCOMPARE(secret.isBlack(x, y), odd);
            // This holds in one direction: an odd count is at least one, so the stack is black
            // there. A white secret pixel may be black in the stack as well, as when two of three
            // films are black, which is why the reverse is not asked for.
            QVERIFY(!odd || stack.isBlack(x, y));
            black += odd;
        }
    QVERIFY(black > 300);
    if (k == 2)
        return; // reveal takes two files at least
    // Film 1 is left out and the others are kept, so the refusal is about the number of films and
    // not about a mismatch between them. With k = 3 two films remain, the fewest that reveal
    // accepts on its command line.
    const Run fewer = shares(QStringList{"reveal"} + films.mid(1) + QStringList{"-o", "grid-set-fewer.png", "--force"});
    QCOMPARE(fewer.status, 1);
    QVERIFY2(fewer.err.contains(QStringLiteral("of a random grid of %1 are too few to reveal the secret").arg(k)), qPrintable(fewer.err));
}

void TestCli::freshKeysAreBalancedAndDiffer()
{
    const Run made = shares({"key", "-o", "big.png", "--size", "1000x800"});
    QCOMPARE(made.status, 0);
    const ShareFile key = readShareFile(path("big.png"));
    // The whole output must be the fingerprint line and nothing else: four groups of four
    // hexadecimal digits with single spaces between them, and one line end.
    QVERIFY2(QRegularExpression("^key share [0-9a-f]{4}( [0-9a-f]{4}){3}\n$").match(made.out).hasMatch(), qPrintable(made.out));
    const int blocks = 500 * 400;
    // One pixel is enough to tell the patterns apart, because the two are opposites: a block's
    // upper left pixel is black in one and white in the other.
    int patternA = 0;
    for (int by = 0; by < 400; ++by)
        for (int bx = 0; bx < 500; ++bx)
            patternA += key.pixels.isBlack(2 * bx, 2 * by);
    // For n fair choices the standard deviation is √n / 2, here √200000 / 2, about 224. Five of
    // them allow a count from about 98900 to 101100, which a fair key misses less than once in a
    // million runs, while a lasting bias of one percentage point would fall outside.
    const double deviation = std::sqrt(blocks) / 2;
    QVERIFY2(std::abs(patternA - blocks / 2) < 5 * deviation, qPrintable(QString::number(patternA)));

    QCOMPARE(shares({"key", "-o", "other.png", "--size", "1000x800"}).status, 0);
    QVERIFY(readShareFile(path("other.png")).pixels != key.pixels);
}

void TestCli::resolutionFollowsPixelMm_data()
{
    // QFETCH asks for exactly the type a column was declared with, hence the u on the numbers
    // below, which makes them quint32 and not int.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<quint32>("perMetre");
    QTest::newRow("default 0.4 mm") << QStringList{"key", "-o", "k04.png"} << "k04.png" << 2500u;
    // The rows build on each other: this one writes k025.png, the next encodes with that key, and
    // the last reveals the two. One metre over 0.00025 m is 4000. Revealing turns a block of two
    // pixels, 0.5 mm wide, into one pixel, so 2000 are left.
    QTest::newRow("0.25 mm") << QStringList{"key", "-o", "k025.png", "--pixel-mm", "0.25"} << "k025.png" << 4000u;
    QTest::newRow("share 2 takes its key's") << QStringList{"encode", "--key", "k025.png", "--text", "x", "-o", "s025.png"}
                                             << "s025.png" << 4000u;
    QTest::newRow("reveal: a block per pixel") << QStringList{"reveal", "k025.png", "s025.png", "-o", "r025.png"}
                                               << "r025.png" << 2000u;
}

void TestCli::resolutionFollowsPixelMm()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(quint32, perMetre);
    QCOMPARE(shares(arguments).status, 0);
    QCOMPARE(pixelsPerMetre(bytesOf(path(file))), perMetre);
}

// A black disc on a transparent square: in the 200 × 100 message it fills
// the 97 × 97 square that is centred in the encoded part (columns and rows
// 3 to the end), columns 53 to 149.
void TestCli::pictureSecretIsFittedAndCentred()
{
    // The square around the disc is transparent and not white. The corner check at the end shows
    // that such pixels count as white paper; taken as black, they would fill the whole square.
    QImage disc(300, 300, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    // Smoothing gives the disc a grey rim. After scaling, the threshold decides for each rim pixel
    // whether it is black, so the edges checked below may lie one pixel off.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, 300, 300));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QVERIFY(disc.save(path("disc.png")));

    QCOMPARE(shares({"encode", "--key", "key.png", "--picture", "disc.png", "--dither", "threshold", "-o", "disc2.png"}).status, 0);
    QCOMPARE(shares({"reveal", "key.png", "disc2.png", "-o", "disc-secret.png"}).status, 0);
    const MonoRaster secret = monoOf(path("disc-secret.png"));
    // Grows into the smallest rectangle that holds all black pixels. A null QRect united with
    // another gives that other one, so the first black pixel needs no special case.
    QRect ink;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (secret.isBlack(x, y))
                ink |= QRect(x, y, 1, 1);
    // The encoded part is 197 columns wide from column 3, and the square takes 97 of them: 3 +
    // (197 − 97) / 2 = 53 on the left and 53 + 96 = 149 on the right.
    QVERIFY2(qAbs(ink.left() - 53) <= 1 && qAbs(ink.right() - 149) <= 1, qPrintable(QStringLiteral("%1 %2").arg(ink.left()).arg(ink.right())));
    QVERIFY2(qAbs(ink.top() - 3) <= 1 && ink.bottom() >= 98, qPrintable(QStringLiteral("%1 %2").arg(ink.top()).arg(ink.bottom())));
    // The middle of columns 53 to 149 and rows 3 to 99 is (101, 51). The corner points tested next
    // are 46 pixels from it both ways, about 65 in a straight line, beyond the radius of 48.5.
    QVERIFY(secret.isBlack(101, 51));
    QVERIFY(!secret.isBlack(55, 5) && !secret.isBlack(147, 97)); // the square's corners lie outside the disc
}

void TestCli::stackSaysWhatItShows_data()
{
    // The offsets move one share over the other in pixels. They are kept as text because they go
    // to the program as typed, a leading minus sign included.
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("says");
    const QStringList pair{"key.png", "share2.png"};
    QTest::newRow("a key and its share 2") << pair << "0,0" << "hide the secret: the stack shows it.";
    // A block's two rows, and its two columns, are each other's complement.
    QTest::newRow("a pixel down") << pair << "0,1" << "the stack shows it faintly in negative";
    // Shifted by a pixel, the right column of a share 2 block lies on the left column of the key's
    // block. For equal patterns those columns are opposites and fill up; for opposite patterns
    // they are alike and stay half black. White therefore turns out darker than the message. The
    // other column meets the neighbouring block, whose pattern is unrelated, and that makes the
    // image faint.
    QTest::newRow("a pixel left") << pair << "-1,0" << "the stack shows it faintly in negative";
    // Two pixels are one whole block, so each block now lies on its neighbour. Keys draw their
    // blocks independently, and nothing of the message is left.
    QTest::newRow("a block off") << pair << "2,0" << "at that offset the stack shows nothing readable";
    QTest::newRow("far off") << pair << "37,-21" << "at that offset the stack shows nothing readable";
    // The share is 400 pixels wide, so a shift of 1000 leaves no common pixel. stack still
    // succeeds and says so.
    QTest::newRow("beyond the share") << pair << "1000,0" << "the shares do not overlap at that offset";
    QTest::newRow("shares of different keys") << QStringList{"small-key.png", "key.png"} << "0,0" << "different keys";
    QTest::newRow("shares of different keys, one size") << QStringList{"other-key.bmp", "share2.png"} << "0,0" << "different keys";
    QTest::newRow("a key twice") << QStringList{"key.png", "key.png"} << "0,0" << "The two shares are the same";
    // The key's pattern drops out between two shares made with the same key: they are equal where
    // their secrets agree and opposite where these differ. The stack thus gives away the
    // difference of the two texts without the key.
    QTest::newRow("two shares 2 of one key") << QStringList{"share2.png", "short.png"} << "0,0"
                                             << "where their two secrets differ: the stack shows it. Whoever has both";
    QTest::newRow("a BMP pair") << QStringList{"other-key.bmp", "other-share2.bmp"} << "0,0"
                                << "hide what the two shares hide together: the stack shows it.";
}

void TestCli::stackSaysWhatItShows()
{
    // This local name hides the member function of the same name, which is why the calls below go
    // through this->.
    QFETCH(QStringList, shares);
    QFETCH(QString, offset);
    QFETCH(QString, says);
    // Made by the first row that gets here and kept for the others. Encoding it again for each row
    // would be refused, as the file then exists and --force is not given.
    if (!QFileInfo::exists(path("short.png")))
        QCOMPARE(this->shares({"encode", "--key", "key.png", "--text", "Kaffee", "-o", "short.png"}).status, 0);
    const Run run = this->shares(QStringList{"stack"} + shares + QStringList{"-o", "said.png", "--force", "--offset", offset});
    // The exit status is 0 for unreadable stacks too: different keys or a useless offset are
    // something stack reports, not an error.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains(says), qPrintable(run.out));
}

void TestCli::badInputChangesNoFile_data()
{
    // Each row gives a command line, the exit status, the start of the message after the program's
    // name, and the output that must stay as it was. In these rows status 2 goes with complaints
    // about the command line itself, and status 1 with what the files, folders or secrets turn out
    // to be.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("output");

    // Apart from the key the command is a valid one, so a refusal can be put down to the key file
    // named in the row.
    const auto encodeWith = [](const QString &key) {
        return QStringList{"encode", "--key", key, "--text", "x", "-o", "out.png"};
    };
    QTest::newRow("missing file") << encodeWith("missing.png") << 1 << "missing.png: it cannot be read" << "out.png";
    QTest::newRow("empty file") << encodeWith("empty.png") << 1 << "empty.png: it is empty" << "out.png";
    QTest::newRow("truncated file") << encodeWith("truncated.png") << 1 << "truncated.png: it is truncated or corrupt" << "out.png";
    QTest::newRow("corrupt file") << encodeWith("corrupt.png") << 1 << "corrupt.png: it is truncated or corrupt" << "out.png";
    QTest::newRow("JPEG") << encodeWith("share.jpg") << 1 << "share.jpg: a JPEG file cannot hold a share" << "out.png";
    QTest::newRow("grey pixel") << encodeWith("grey.png") << 1
                                << "grey.png: its pixel (10, 10) is neither pure black nor pure white; a lossy format" << "out.png";
    QTest::newRow("odd size") << encodeWith("odd.png") << 1 << "odd.png: it is 401 × 200 pixels" << "out.png";
    QTest::newRow("non-pattern block") << QStringList{"stack", "strange.png", "key.png", "-o", "out.png"} << 1
                                       << "strange.png: its block at pixel (0, 0) is neither" << "out.png";
    QTest::newRow("declared 100000 × 100000") << QStringList{"stack", "key.png", "huge.png", "-o", "out.png"} << 1
                                              << "huge.png: it is 100000 × 100000 pixels" << "out.png";
    QTest::newRow("a picture bomb") << QStringList{"encode", "--key", "key.png", "--picture", "huge.png", "-o", "out.png"} << 1
                                    << "huge.png: the picture cannot be read" << "out.png";
    QTest::newRow("a key and a share 2 of different sizes") << QStringList{"reveal", "small-key.png", "share2.png", "-o", "out.png"}
                                                            << 1 << "share2.png: it is 400 × 200 pixels, but small-key.png is 200 × 100" << "out.png";
    // The three sizes stand for zero, an odd number of pixels, which blocks of two cannot fill,
    // and a value above the limit of 4000.
    QTest::newRow("size 0") << QStringList{"key", "--size", "0x200", "-o", "out.png"} << 2 << "--size takes" << "out.png";
    QTest::newRow("size 9") << QStringList{"key", "--size", "9x200", "-o", "out.png"} << 2 << "--size takes" << "out.png";
    QTest::newRow("size 4002") << QStringList{"key", "--size", "400x4002", "-o", "out.png"} << 2 << "--size takes" << "out.png";
    QTest::newRow("pixel size 0") << QStringList{"key", "--pixel-mm", "0", "-o", "out.png"} << 2 << "--pixel-mm takes" << "out.png";
    // The kernel's sysfs takes no new files from anyone, root included, so the row also holds
    // where tests run as root and ordinary write protection would not stop them.
    QTest::newRow("unwritable folder") << QStringList{"key", "-o", "/sys/kernel/velunor-key.png"} << 1
                                       << "/sys/kernel/velunor-key.png: it cannot be written" << "/sys/kernel/velunor-key.png";
    QTest::newRow("missing folder") << QStringList{"key", "-o", "nowhere/key.png"} << 1 << "nowhere/key.png: it cannot be written"
                                    << "nowhere/key.png";
    QTest::newRow("output equal to input") << QStringList{"encode", "--key", "key.png", "--text", "x", "-o", "key.png"} << 2
                                           << "the output key.png is also an input" << "key.png";
    // The same file under another spelling. The comparison has to be between the files meant and
    // not the strings given, and it comes before the check for existing files, as the message
    // shows.
    QTest::newRow("reveal onto an input") << QStringList{"reveal", "key.png", "share2.png", "-o", "./share2.png"} << 2
                                          << "the output ./share2.png is also an input" << "share2.png";
    QTest::newRow("key onto an existing file") << QStringList{"key", "-o", "share2.png"} << 1 << "share2.png: it exists" << "share2.png";
    QTest::newRow("unknown option") << QStringList{"encode", "--colour", "red", "--text", "x", "-o", "out.png"} << 2
                                    << "Unknown option 'colour'" << "out.png";
    QTest::newRow("unknown subcommand") << QStringList{"decode", "-o", "out.png"} << 2 << "unknown subcommand 'decode'" << "out.png";
    QTest::newRow("two secrets") << QStringList{"encode", "--text", "a", "--text-file", "secret.txt", "-o", "out.png"} << 2
                                 << "give the secret once" << "out.png";
    QTest::newRow("no output") << QStringList{"key"} << 2 << "an output file is needed" << "out.png";
    // The key and share 2 are a good pair and the output name is valid, so what a row appends is
    // the one thing that can be refused.
    const auto printWith = [](const QStringList &options) {
        return QStringList{"print", "--key", "key.png", "--share2", "share2.png", "-o", "out.pdf"} + options;
    };
    // 400 pixels at 2 mm would be 800 mm wide. At 0.46 mm they are 184 mm, which leaves room for
    // the marks on A4's 210 mm.
    QTest::newRow("print: pixels too large for the page") << printWith({"--pixel-mm", "2"}) << 2
                                                         << "a share of 400 × 200 pixels at 2 mm does not fit on A4 with its marks; the largest pixel size that fits is 0.46 mm"
                                                         << "out.pdf";
    // The limit depends on the key's pixel size: a quarter of 0.4 mm is 0.1 mm. This row lies just
    // below the allowed range, the next one just above it.
    QTest::newRow("print: negative ink spread") << printWith({"--ink-spread", "-0.01"}) << 2 << "the ink spread must be from 0 to a quarter of a pixel (0.1 mm), not -0.01 mm" << "out.pdf";
    QTest::newRow("print: ink spread over a quarter pixel") << printWith({"--ink-spread", "0.11"}) << 2
                                                           << "the ink spread must be from 0 to a quarter of a pixel (0.1 mm), not 0.11 mm" << "out.pdf";
    QTest::newRow("print: unknown paper") << printWith({"--page", "A99"}) << 2 << "--page takes a paper size" << "out.pdf";
    QTest::newRow("print: unknown kind of output") << QStringList{"print", "--text", "x", "-o", "out.jpg"} << 2
                                                  << "the output out.jpg must end in .pdf, .svg or .png" << "out.jpg";
    QTest::newRow("print: a share 2 of another key") << QStringList{"print", "--key", "small-key.png", "--share2", "share2.png", "-o", "out.pdf"}
                                                    << 1 << "share2.png: it is 400 × 200 pixels, but the key share is 200 × 100" << "out.pdf";
    QTest::newRow("print: a share 2 and a secret") << printWith({"--text", "x"}) << 2 << "--text means nothing with --share2" << "out.pdf";
    // With --only there is a single page, and it is written under the name given, without a page
    // number, so it can land on one of the shares being printed.
    QTest::newRow("print: a page onto an input") << QStringList{"print", "--key", "key.png", "--share2", "share2.png", "-o", "share2.png", "--only", "share2"}
                                                << 2 << "the output share2.png is also an input" << "share2.png";
    // "nan" parses as a number, yet any comparison with it is false. A range check that asks
    // whether the value is too small or too large would let it through.
    QTest::newRow("pixel size NaN") << QStringList{"key", "--pixel-mm", "nan", "-o", "out.png"} << 2 << "--pixel-mm takes" << "out.png";
    QTest::newRow("print: dpi NaN") << printWith({"--dpi", "nan"}) << 2 << "--dpi takes" << "out.pdf";
    QTest::newRow("a share 2 as the key") << QStringList{"encode", "--key", "share2.png", "--text", "x", "-o", "out.png"} << 1
                                         << "share2.png: it is a share 2, not a key share" << "out.png";
    // The key does not exist and the secret is not given. Status 2 shows that the command line is
    // judged as a whole before a file is opened.
    QTest::newRow("the command line before the files") << QStringList{"encode", "--key", "missing.png", "-o", "out.png"} << 2
                                                       << "give the secret once" << "out.png";
    // /dev/zero supplies bytes without end, so the reader has to stop at a limit of its own while
    // reading. Waiting for the end of the file would hang the test.
    QTest::newRow("a text file without end") << QStringList{"encode", "--key", "key.png", "--text-file", "/dev/zero", "-o", "out.png"}
                                             << 1 << "/dev/zero: it is larger than" << "out.png";
    QTest::newRow("print: the PDF onto an input") << QStringList{"print", "--key", "key.pdf", "--text", "x", "-o", "key.pdf"} << 2
                                                 << "the output key.pdf is also an input" << "key.pdf";
    // Nothing is replaced without --force, and no output is of a kind the command cannot write.
    QTest::newRow("encode onto another key") << QStringList{"encode", "--key", "key.png", "--text", "hi", "-o", "small-key.png"} << 1
                                            << "small-key.png: it exists; give --force to replace it" << "small-key.png";
    QTest::newRow("stack onto a file") << QStringList{"stack", "key.png", "share2.png", "-o", "small-key.png"} << 1
                                      << "small-key.png: it exists" << "small-key.png";
    QTest::newRow("reveal onto a file") << QStringList{"reveal", "key.png", "share2.png", "-o", "small-key.png"} << 1
                                       << "small-key.png: it exists" << "small-key.png";
    QTest::newRow("print onto a file") << QStringList{"print", "--key", "key.png", "--text", "x", "-o", "key.pdf"} << 1
                                      << "key.pdf: it exists" << "key.pdf";
    QTest::newRow("print onto a folder") << QStringList{"print", "--key", "key.png", "--text", "x", "-o", "page.png", "--per-page", "1"} << 1
                                        << "page-2.png: it is a folder; give the name of a file to write" << "page-1.png";
    // --force allows files to be replaced, not folders. page-1.png has to keep its old text even
    // here, so all outputs are checked before the first is written.
    QTest::newRow("print onto a folder, forced") << QStringList{"print", "--key", "key.png", "--text", "x", "-o", "page.png", "--per-page", "1", "--force"}
                                                << 1 << "page-2.png: it is a folder; give the name of a file to write" << "page-1.png";
    // Random grids and blocks do not mix, and a random grid is a PNG.
    QTest::newRow("encode: --grid blocks with a random-grid key")
        << QStringList{"encode", "--key", "grid-key.png", "--grid", "blocks", "--text", "x", "-o", "out.png"} << 1
        << "grid-key.png: it is a random-grid key, and --grid blocks needs a key of 2 × 2 blocks" << "out.png";
    QTest::newRow("print: --grid random with a key of blocks")
        << QStringList{"print", "--key", "key.png", "--grid", "random", "--text", "x", "-o", "out.pdf"} << 1
        << "key.png: it is a key of 2 × 2 blocks, and --grid random needs a random-grid key" << "out.pdf";
    QTest::newRow("print: a random-grid share 2 with a key of blocks")
        << QStringList{"print", "--key", "key.png", "--share2", "grid-share2.png", "-o", "out.pdf"} << 1 << "grid-share2.png: it is " << "out.pdf";
    // small-key.png and the random-grid share are both 200 × 100 pixels. Their sizes agree, so the
    // refusal has to come from the kind of share.
    QTest::newRow("reveal: a random grid with blocks") << QStringList{"reveal", "small-key.png", "grid-share2.png", "-o", "out.png"} << 1
                                                       << "grid-share2.png: one of the two is a random grid and the other of 2 × 2 blocks" << "out.png";
    QTest::newRow("a random-grid key as BMP") << QStringList{"key", "--grid", "random", "-o", "k.bmp"} << 2
                                              << "a random-grid share is written as PNG, which records that it is one, not as k.bmp" << "k.bmp";
    // The main output has a valid name. The second output, the film, has to be checked by the same
    // rule before any work is done.
    QTest::newRow("scan: a random grid's film as BMP") << QStringList{"scan", "--with", "grid-key.png", "share.jpg", "-o", "out.png", "--film-out", "film.bmp"}
                                                     << 2 << "a random-grid share is written as PNG, which records that it is one, not as film.bmp" << "film.bmp";
    QTest::newRow("a key as JPEG") << QStringList{"key", "-o", "k.jpg"} << 2 << "the output k.jpg must end in .png or .bmp" << "k.jpg";
    QTest::newRow("share 2 as text") << QStringList{"encode", "--text", "x", "-o", "s.txt"} << 2 << "the output s.txt must end in .png or .bmp" << "s.txt";
    QTest::newRow("no extension") << QStringList{"reveal", "key.png", "share2.png", "-o", "secret"} << 2
                                 << "the output secret must end in .png or .bmp" << "secret";
    // The key is read through the link and the output names its target, so the link must be
    // followed before the two are compared.
    QTest::newRow("an input through a link") << QStringList{"encode", "--key", "link-to-key.png", "--text", "x", "-o", "key.png"} << 2
                                            << "the output key.png is also an input" << "key.png";
    // Shares that do not belong together are refused.
    QTest::newRow("reveal: shares of different keys") << QStringList{"reveal", "other-key.bmp", "share2.png", "-o", "out.png"} << 1
                                                     << "share2.png: it belongs to the key" << "out.png";
    QTest::newRow("print: a key as share 2") << QStringList{"print", "--key", "key.png", "--share2", "key.png", "-o", "out.pdf"} << 1
                                            << "key.png: it is a key share, not a share 2" << "out.pdf";
    QTest::newRow("print: a BMP share of another key") << QStringList{"print", "--key", "key.png", "--share2", "other-share2.bmp", "-o", "out.pdf"}
                                                      << 1 << "other-share2.bmp: it belongs to the key" << "out.pdf";
    // No secret is cut, mangled or empty without a word.
    QTest::newRow("an empty text") << QStringList{"encode", "--key", "key.png", "--text", "", "-o", "out.png"} << 1
                                  << "the secret is empty" << "out.png";
    QTest::newRow("only blanks") << QStringList{"print", "--key", "key.png", "--text", "  \n ", "-o", "out.pdf"} << 1
                                << "the secret is empty" << "out.pdf";
    // Twenty characters nine times over make 180, more than the share has room for. The message
    // says how much would show instead of cutting the text short.
    QTest::newRow("a text longer than the share") << QStringList{"encode", "--key", "key.png", "--text", QString(Secret + ' ').repeated(9), "-o", "out.png"}
                                                 << 1 << "the text does not fit: a share of 400 × 200 pixels shows only its first" << "out.png";
    // A message on this share has 100 rows, one for each row of blocks, so letters 200 pixels high
    // cannot fit. The size that the message recommends is tried out in
    // textTooLargeNamesTheLargestSizeThatFits.
    QTest::newRow("letters taller than the share") << QStringList{"encode", "--key", "key.png", "--text", "x", "--text-size", "200", "-o", "out.png"}
                                                  << 1 << "the text does not fit: a share of 400 × 200 pixels holds no whole line of text 200 pixels high; a line fits whole at --text-size "
                                                  << "out.png";
    QTest::newRow("an 8 × 8 key") << QStringList{"encode", "--key", "tiny-key.png", "--text", "x", "-o", "out.png"} << 1
                                 << "the text does not fit: a share of 8 × 8 pixels holds no whole line of it at any size; give a larger key" << "out.png";
    QTest::newRow("a Latin-1 text file") << QStringList{"encode", "--key", "key.png", "--text-file", "latin1.txt", "-o", "out.png"} << 1
                                        << "latin1.txt: it is not UTF-8 text: the character at byte 2 (counted from 0), which begins with 0xf6"
                                        << "out.png";
    // The first pair spells out its type so that the plain braced ones after it can be read as the
    // same type. The second value is the byte that the message must name, found at position 1,
    // behind the letter a.
    for (const auto &[file, lead] : {std::pair{"overlong-2.txt", "c0"}, {"overlong-3.txt", "e0"}, {"surrogate.txt", "ed"}, {"past-unicode.txt", "f4"}})
        QTest::newRow(file) << QStringList{"encode", "--key", "key.png", "--text-file", file, "-o", "out.png"} << 1
                            << QStringLiteral("%1: it is not UTF-8 text: the character at byte 1 (counted from 0), which begins with 0x%2").arg(file, lead)
                            << "out.png";
    QTest::newRow("print: --text-size with --share2") << printWith({"--text-size", "30"}) << 2 << "--text-size means nothing with --share2" << "out.pdf";
    QTest::newRow("print: --dither with --share2") << printWith({"--dither", "ordered"}) << 2 << "--dither means nothing with --share2" << "out.pdf";
    QTest::newRow("--dither for a text") << QStringList{"encode", "--text", "x", "--dither", "ordered", "-o", "out.png"} << 2
                                        << "--dither means nothing for a text secret" << "out.png";
    // The covers are pictures, yet --dither is refused with a text secret. initTestCase has the
    // counterpart: --invert and --no-levels are accepted there and act on the covers.
    QTest::newRow("deal: --dither for the covers of a text") << QStringList{"deal", "--k", "2", "--n", "2", "--text", "x", "--covers", "disc.png,disc.png",
                                                                            "--dither", "ordered", "-o", "out.png"}
                                                             << 2 << "--dither means nothing for a text secret" << "out.png";
    QTest::newRow("--text-size for a picture") << QStringList{"encode", "--picture", "disc.png", "--text-size", "30", "-o", "out.png"} << 2
                                              << "--text-size means nothing for a picture secret" << "out.png";
    // Status 1, where the row with --pixel-mm 2 has status 2: here the pixel size that does not
    // fit is recorded in the key file and was not typed by the user.
    QTest::newRow("print: a key whose pixels do not fit the paper") << QStringList{"print", "--key", "coarse-key.png", "--text", "x", "-o", "out.pdf"}
                                                                   << 1 << "coarse-key.png: its pixels of 2 mm do not fit the paper" << "out.pdf";
    QTest::newRow("print: pixels too small") << printWith({"--pixel-mm", "0.01"}) << 2 << "--pixel-mm takes a number from" << "out.pdf";
    QTest::newRow("print: pixels too large") << printWith({"--pixel-mm", "50"}) << 2 << "--pixel-mm takes a number from" << "out.pdf";
    // Sets of films.
    const auto dealWith = [](const QStringList &options) {
        return QStringList{"deal", "--text", "x", "-o", "film.png"} + options;
    };
    // deal writes numbered files, so the output watched in these rows is film-1.png, the first one
    // it would make. This row has k above n; 4 of 6 below is possible in principle, but it is not
    // among the sets listed here.
    QTest::newRow("deal: k over n") << dealWith({"--k", "4", "--n", "3"}) << 2
                                   << "there is no 4 of 3 set; Velunor makes these sets: 2 of 2 to 9, 3 of 3 to 5, 4 of 4" << "film-1.png";
    QTest::newRow("deal: k under 2") << dealWith({"--k", "1", "--n", "3"}) << 2 << "there is no 1 of 3 set" << "film-1.png";
    QTest::newRow("deal: a set no scheme makes") << dealWith({"--k", "4", "--n", "6"}) << 2 << "there is no 4 of 6 set" << "film-1.png";
    QTest::newRow("deal: covers for three films") << dealWith({"--k", "2", "--n", "3", "--covers", "disc.png,disc.png"}) << 2
                                                 << "--covers makes a pair of films: --k 2 --n 2, not 2 of 3" << "film-1.png";
    QTest::newRow("deal: one cover") << dealWith({"--k", "2", "--n", "2", "--covers", "disc.png"}) << 2
                                    << "--covers takes a picture for each of the two films" << "film-1.png";
    QTest::newRow("deal: a cover that cannot be read") << dealWith({"--k", "2", "--n", "2", "--covers", "missing.png,disc.png"}) << 1
                                                      << "missing.png: it cannot be read" << "film-1.png";
    // Neither number is a multiple of 3: 400 leaves 1 and 200 leaves 2. The same size is right for
    // a key, whose blocks are 2 × 2.
    QTest::newRow("deal: a size of part blocks") << dealWith({"--k", "3", "--n", "4", "--size", "400x200"}) << 2
                                                << "--size takes WIDTHxHEIGHT in pixels from 8 to 4000, each a multiple of the set's blocks of 3 × 3, not '400x200'" << "film-1.png";
    QTest::newRow("deal: onto a film") << QStringList{"deal", "--k", "3", "--n", "5", "--text", "x", "-o", "set.png"} << 1
                                      << "set-1.png: it exists" << "set-1.png";
    QTest::newRow("deal: films as BMP") << QStringList{"deal", "--k", "2", "--n", "3", "--text", "x", "-o", "film.bmp"} << 2
                                       << "the output film.bmp must end in .png" << "film-1.bmp";
    QTest::newRow("stack: films of two sets") << QStringList{"stack", "set-1.png", "other-set-2.png", "set-3.png", "-o", "out.png"} << 1
                                             << "other-set-2.png: it is a film of a 3-of-5 set" << "out.png";
    // Three files but two different films. Counted as files they would reach the k of 3, so
    // repeats have to be noticed by film number.
    QTest::newRow("stack: a film twice") << QStringList{"stack", "set-1.png", "set-2.png", "set-1.png", "-o", "out.png"} << 1
                                        << "set-1.png: it is film 1 again: each film of a set counts once" << "out.png";
    QTest::newRow("stack: a film and a key") << QStringList{"stack", "set-1.png", "key.png", "-o", "out.png"} << 1
                                            << "key.png: it is no film of a set, but set-1.png is" << "out.png";
    // reveal refuses here, while stack takes the same two films in filmsSayWhatTheyShow_data and
    // reports that they show nothing.
    QTest::newRow("reveal: too few films") << QStringList{"reveal", "set-2.png", "set-5.png", "-o", "out.png"} << 1
                                          << "films 2, 5 of a 3-of-5 set are too few to reveal the secret: any 3 of its films show it" << "out.png";
    QTest::newRow("print: films of two sets") << QStringList{"print", "--films", "set-1.png", "other-set-2.png", "-o", "out.pdf"} << 1
                                             << "other-set-2.png: it is a film of a 3-of-5 set" << "out.pdf";
    // 600 pixels at 0.4 mm are 240 mm, wider than A4's 210 mm. printedFilmsAreLabelled prints
    // films of this set on A3 for that reason.
    QTest::newRow("print: films too large for A4") << QStringList{"print", "--films", "set-1.png", "-o", "out.pdf"} << 1
                                                  << "set-1.png: its pixels of 0.4 mm do not fit the paper: a share of 600 × 300 pixels" << "out.pdf";
    QTest::newRow("print: films and a key") << QStringList{"print", "--films", "set-1.png", "--key", "key.png", "-o", "out.pdf"} << 2
                                           << "--key means nothing with --films" << "out.pdf";
    QTest::newRow("one share to stack") << QStringList{"stack", "key.png", "-o", "out.png"} << 2 << "stack takes 2 or more file names, not 1" << "out.png";
}

void TestCli::badInputChangesNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, output);
    // QDir::filePath leaves an absolute name as it is, so the row that writes below /sys looks at
    // the real place and not at a file in the test folder.
    const QString target = QDir(folder.path()).filePath(output);
    const bool existed = QFileInfo::exists(target);
    const QByteArray before = bytesOf(target);
    // Hidden files are listed too, since a temporary file left behind could well have a name that
    // starts with a dot. The list is compared with a second one after the run, which catches files
    // under any name, not just the expected output.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

    const Run run = shares(arguments);
    QCOMPARE(run.status, status);
    // The prefix is part of the check, so the message has to come from the program's own error
    // report and begin with the text in the row.
    QVERIFY2(run.err.contains(QStringLiteral("velunor-shares: ") + message), qPrintable(run.err));
    QCOMPARE(QFileInfo::exists(target), existed);
    QCOMPARE(bytesOf(target), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore); // no partial or temporary file left
}

void TestCli::helpAndVersion()
{
    const Run help = shares({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("encode"));
    // manualListsEveryOption has the same list of subcommands. A new one has to be added in both
    // places to have its help and its manual entry tested.
    for (const char *subcommand : {"key", "encode", "stack", "reveal", "print", "deal", "calibrate", "scan", "class", "match"}) {
        const Run sub = shares({subcommand, "--help"});
        QCOMPARE(sub.status, 0);
        QVERIFY2(sub.out.startsWith(QStringLiteral("Usage: velunor-shares ") + subcommand), qPrintable(sub.out));
    }
    // Qt's own options mean nothing here: a text may start with a dash.
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", "-reverse", "-o", "dash.png"}).status, 0);

    // "--" ends the options before a subcommand too, scan's as the others'.
    for (const char *subcommand : {"key", "scan"})
        QVERIFY(shares({"--", subcommand, "--help"}).out.startsWith(QStringLiteral("Usage: velunor-shares ") + subcommand));

    const Run version = shares({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY(version.out.startsWith("velunor-shares "));
}

void TestCli::forceReplacesWithANewFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    // The three rows cover a share, a PDF and an SVG page, so the replacement is checked for each
    // of these kinds of output.
    QTest::newRow("key") << QStringList{"key"} << "forced.png";
    QTest::newRow("print a PDF") << QStringList{"print", "--key", "key.png", "--share2", "share2.png"} << "forced.pdf";
    QTest::newRow("print an SVG page") << QStringList{"print", "--key", "key.png", "--share2", "share2.png", "--only", "key"} << "forced.svg";
}

// An output is written beside the old file and then put in its place, so
// that no reader ever sees it half written: the old file's other name
// keeps the old bytes.
void TestCli::forceReplacesWithANewFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    writeBytes(path(output), "old");
    // A hard link is a second name for the same file. Had the program opened the old file and
    // written into it, the new bytes would show under this name too; when a new file takes over
    // the name, the old one lives on here unchanged.
    QVERIFY(::link(qPrintable(path(output)), qPrintable(path("old-" + output))) == 0);
    // Without --force the command must fail and leave the file alone. The next line runs the same
    // command again with --force added, so that option alone makes the difference.
    QCOMPARE(shares(arguments + QStringList{"-o", output}).status, 1);
    QCOMPARE(shares(arguments + QStringList{"-o", output, "--force"}).status, 0);
    QCOMPARE(bytesOf(path("old-" + output)), "old");
    QVERIFY(bytesOf(path(output)).size() > 100);
}

// A revealed secret is a picture of few distinct stretches of rows, which
// deflate's full search finds: its pixel data is as small as zlib's best
// makes the same rows.
void TestCli::revealedSecretsAreDeflatedFully()
{
    // A share of 1600 × 800 pixels gives a secret of 800 × 400, large enough for the thoroughness
    // of the compression to show in the size.
    QCOMPARE(shares({"key", "--size", "1600x800", "-o", "large-key.png"}).status, 0);
    // Sixteen lines of text, each like the others in its letters.
    QCOMPARE(shares({"encode", "--key", "large-key.png", "--text", QString("Kaffee wird zu Satz, und der Satz wird zu Kaffee. ").repeated(16),
                     "-o", "dense-share2.png"}).status, 0);
    QCOMPARE(shares({"reveal", "large-key.png", "dense-share2.png", "-o", "dense-secret.png"}).status, 0);
    const QByteArray png = bytesOf(path("dense-secret.png"));
    qsizetype pixelData = 0;
    // Walks the chunks after the 8-byte signature. Each takes 4 bytes for the length, 4 for the
    // type, the data, and 4 for the checksum, so the next begins 12 bytes plus the length further
    // on. The condition keeps length and type inside the file. Pixel data may be split over more
    // than one IDAT chunk, hence the sum.
    for (qsizetype at = 8; at + 8 <= png.size(); at += 12 + qFromBigEndian<quint32>(png.constData() + at))
        if (png.mid(at + 4, 4) == "IDAT")
            pixelData += qFromBigEndian<quint32>(png.constData() + at);
    // One bit a pixel, packed from the high bit down as in a PNG, so the rows can be rebuilt byte
    // for byte. QImage pads its scan lines to four bytes, and the loop copies just the (width + 7)
    // / 8 bytes that hold pixels.
    const QImage secret = QImage(path("dense-secret.png")).convertToFormat(QImage::Format_Mono);
    QByteArray rows; // as a PNG holds them: a filter byte, then the row's bits
    for (int y = 0; y < secret.height(); ++y)
        rows += '\0' + QByteArray(reinterpret_cast<const char *>(secret.constScanLine(y)), (secret.width() + 7) / 8);
    // qCompress puts the uncompressed length in four bytes before the zlib stream, and a PNG has
    // no such field in its pixel data. Level 9 is zlib's most thorough.
    const qsizetype best = qCompress(rows, 9).size() - 4; // less qCompress's own length field
    // A tenth more is allowed, as the encoder may split or filter the rows differently and still
    // have searched thoroughly.
    QVERIFY2(pixelData <= best * 11 / 10, qPrintable(QStringLiteral("%1 bytes, zlib's best %2").arg(pixelData).arg(best)));
}

void TestCli::textTooLargeNamesTheLargestSizeThatFits()
{
    // The list ends with --text-size, so each run below appends just the number to try.
    const QStringList encode{"encode", "--key", "key.png", "--text", "Kaffee", "-o", "sized.png", "--force", "--text-size"};
    const Run run = shares(encode + QStringList{"300"});
    const QRegularExpressionMatch named = QRegularExpression("fits whole at --text-size (\\d+) or smaller").match(run.err);
    QVERIFY2(run.status == 1 && named.hasMatch(), qPrintable(run.err));
    const int size = named.captured(1).toInt();
    // The recommended size must no longer bring this complaint, and the size one above it must.
    // Together the two lines show that the number is the largest that fits and not merely one that
    // does.
    QVERIFY(!shares(encode + QStringList{QString::number(size)}).err.contains("holds no whole line"));
    QVERIFY(shares(encode + QStringList{QString::number(size + 1)}).err.contains("holds no whole line"));
}

void TestCli::keysAreTheirOwnersAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("umask");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("before"); // the mode of the file it replaces; 0 where none is
    QTest::addColumn<int>("mode");
    // Written here because the data slot runs before its rows do. The class rows read it.
    writeBytes(path("one.csv"), "name,secret\nAnna,Hallo\n");
    const QStringList key{"key", "-o", "mode-key.png", "--force"};
    // With a umask of 0 nothing is taken away from a new file's permissions, so the 0600 must come
    // from the program itself.
    QTest::newRow("a key, whatever the umask") << key << 0 << "mode-key.png" << 0 << 0600;
    QTest::newRow("a key as BMP") << QStringList{"key", "-o", "mode-key.bmp"} << 022 << "mode-key.bmp" << 0 << 0600;
    // The user had opened the old key to the group, and replacing the file must not undo that. The
    // new file would otherwise come out as 0600.
    QTest::newRow("a key replaced keeps its mode") << key << 022 << "mode-key.png" << 0640 << 0640;
    QTest::newRow("a class's keys") << QStringList{"class", "one.csv", "--keys", "mode-keys", "-o", "mode-class.pdf"} << 002
                                    << "mode-keys/001-Anna.png" << 0 << 0600;
    // An ordinary output starts from 0666 less the umask: 0666 without 002 is 0664, and in the
    // next row 0666 without 027 is 0640.
    QTest::newRow("a class's sheets follow the umask") << QStringList{"class", "one.csv", "-o", "mode-class.pdf", "--force"} << 002
                                                       << "mode-class.pdf" << 0 << 0664;
    QTest::newRow("a share 2 follows the umask") << QStringList{"encode", "--key", "key.png", "--text", "x", "-o", "mode-share2.png"} << 027
                                                 << "mode-share2.png" << 0 << 0640;
}

// Whoever reads a key share reads every secret encoded with it.
void TestCli::keysAreTheirOwnersAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, umask);
    QFETCH(QString, file);
    QFETCH(int, before);
    QFETCH(int, mode);
    // Two rows write mode-key.png. Without this the later one would meet the earlier one's file,
    // whose mode a replacement keeps.
    QFile::remove(path(file));
    if (before) {
        writeBytes(path(file), "old");
        // The mode of a file just written depends on the umask of the test run, so it is set
        // outright.
        QCOMPARE(::chmod(qPrintable(path(file)), mode_t(before)), 0);
    }
    // A umask belongs to the whole process and is inherited by those it starts. Set directly here
    // it would stay in force for the tests that follow, so it is handed to runShares as something
    // to do for this one run.
    const Run run = runShares(folder.path(), arguments, [umask] { ::umask(mode_t(umask)); });
    QVERIFY2(run.status == 0, qPrintable(run.err));
    struct stat status{};
    QCOMPARE(::stat(qPrintable(path(file)), &status), 0);
    // The mask removes the file type from the mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    QCOMPARE(int(status.st_mode & 07777), mode);
}

void TestCli::filmsSayWhatTheyShow_data()
{
    QTest::addColumn<QStringList>("films");
    QTest::addColumn<QString>("says");
    // The output is compared as a whole, line end included. The films are numbered in the order
    // given, as the row with all five in reverse shows.
    QTest::newRow("three of five") << QStringList{"set-1.png", "set-3.png", "set-4.png"} << "films 1, 3, 4 of a 3-of-5 set: the secret shows\n";
    QTest::newRow("all five") << QStringList{"set-5.png", "set-4.png", "set-3.png", "set-2.png", "set-1.png"}
                              << "films 5, 4, 3, 2, 1 of a 3-of-5 set: the secret shows\n";
    QTest::newRow("two of five") << QStringList{"set-2.png", "set-5.png"} << "films 2, 5 of a 3-of-5 set: too few, it shows nothing\n";
    // 3 × 3 blocks make films of odd sizes, which no other share has.
    QTest::newRow("odd films") << QStringList{"odd-1.png", "odd-3.png", "odd-4.png"} << "films 1, 3, 4 of a 3-of-4 set: the secret shows\n";
}

void TestCli::filmsSayWhatTheyShow()
{
    QFETCH(QStringList, films);
    QFETCH(QString, says);
    const Run run = shares(QStringList{"stack"} + films + QStringList{"-o", "films-stack.png", "--force"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, says);
}

// The labels are text in the PDF, in the order given, both films on one
// page of A3 or each on its own.
void TestCli::printedFilmsAreLabelled()
{
    // 600 × 300 pixels at 0.4 mm, with their marks, need A3.
    const auto pageTexts = [&](const QStringList &perPage) {
        // The films are given as 4 and then 2, so the labels can be seen to follow the command
        // line and not the numbers.
        shares(QStringList{"print", "--films", "set-4.png", "set-2.png", "-o", "films.pdf", "--page", "A3", "--force"} + perPage);
        QProcess text;
        // The test needs the pdftotext program. The dash sends the text to standard output, where
        // a form feed ends each page; splitting there gives one string a page and drops the empty
        // rest after the last.
        text.start(QStringLiteral("pdftotext"), {"-layout", path("films.pdf"), "-"});
        text.waitForFinished(30000);
        // Compatibility forms take apart the ligatures ("ﬁ") that the font sets.
        return QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).split('\f', Qt::SkipEmptyParts);
    };
    const QString set = QImage(path("set-4.png")).text("Velunor set fingerprint");
    // The fingerprint goes into a regular expression below. Hexadecimal digits and spaces have no
    // special meaning there, so it needs no escaping once its form is checked.
    QVERIFY(QRegularExpression("^[0-9a-f]{4}( [0-9a-f]{4}){3}$").match(set).hasMatch());
    // Film 4 with its fingerprint has to come before film 2 with its own. The dot matches line
    // ends too, so other text may stand between them.
    const QRegularExpression labels("Film 4 of 5 · any 3 show the secret.*Set fingerprint: " + set + ".*"
                                    "Film 2 of 5 · any 3 show the secret.*Set fingerprint: " + set,
                                    QRegularExpression::DotMatchesEverythingOption);
    const QStringList together = pageTexts({});
    QCOMPARE(together.size(), 1);
    QVERIFY2(labels.match(together[0]).hasMatch(), qPrintable(together[0]));
    const QStringList apart = pageTexts({"--per-page", "1"});
    QCOMPARE(apart.size(), 2);
    // With the pages joined the same pattern applies, so the order of the films is checked across
    // pages as well.
    QVERIFY2(labels.match(apart.join(QString())).hasMatch(), qPrintable(apart.join(QString())));
    QCOMPARE(QImage(path("other-set-1.png")).text("Velunor set fingerprint") == set, false);
}

void TestCli::manualListsEveryOption()
{
    const QString manual = QString::fromUtf8(bytesOf(QStringLiteral(VELUNOR_MANUAL)));
    QVERIFY(!manual.isEmpty());
    // Matches a line of help such as "  -h, --help" and captures "help"; the short form may be
    // absent. The multiline option lets the start anchor match at each line and not just at the
    // beginning of the text.
    const QRegularExpression option(QStringLiteral("^  (?:-\\w, )?--([a-z0-9-]+)"), QRegularExpression::MultilineOption);
    for (const char *subcommand : {"key", "encode", "stack", "reveal", "print", "deal", "calibrate", "scan", "class", "match"}) {
        QVERIFY(manual.contains(QStringLiteral(".B velunor\\-shares ") + subcommand));
        const Run help = shares({subcommand, "--help"});
        int listed = 0;
        for (const QRegularExpressionMatch &match : option.globalMatch(help.out)) {
            // A manual page writes a plain hyphen-minus as \-, so pixel-mm has to be looked up as
            // pixel\-mm.
            const QString name = match.captured(1).replace('-', QStringLiteral("\\-"));
            QVERIFY2(manual.contains(QStringLiteral("\\-\\-") + name), qPrintable(match.captured(1)));
            ++listed;
        }
        // If the layout of the help changed, the pattern might match nothing and the loop would
        // pass without checking an option. This count prevents that.
        QVERIFY(listed >= 3);
    }
}

// Below 0.17 mm a pixel is fewer than four dots of a 600 dpi printer.
void TestCli::printWarnsOfPixelsTonerFills()
{
    const QString warning = QStringLiteral("toner spread will fill the white pixels");
    // A dot at 600 dpi is 25.4 / 600, about 0.0423 mm. 0.16 mm is then 3.8 dots and 0.17 mm just
    // over 4, so the two runs lie on either side of the limit. The warning does not stop the
    // printing: both have to succeed.
    const Run small = shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", "small.pdf", "--pixel-mm", "0.16"});
    QCOMPARE(small.status, 0);
    QVERIFY2(small.err.contains(warning), qPrintable(small.err));
    const Run enough = shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", "enough.pdf", "--pixel-mm", "0.17"});
    QCOMPARE(enough.status, 0);
    QVERIFY(!enough.err.contains(warning));
}

// Supplies main with the Qt application object that laying out text in this process needs. The
// include after it brings in the code that moc generates, since the class with Q_OBJECT is defined
// in this source file and not in a header.
QTEST_MAIN(TestCli)
#include "test_cli.moc"
