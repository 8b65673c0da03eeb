// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyshare.h"
#include "storedform.h"
#include "patterns.h"
#include "deal.h"
#include "keygenerator.h"
#include "scheme.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The raster's words, row by row.
QByteArray wordsOf(const MonoRaster &raster)
{
    QByteArray bytes;
    // Rows are copied as whole words, so any bits past the right edge go in too; they are white in
    // every raster, and two equal rasters therefore give equal bytes.
    for (int y = 0; y < raster.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(raster.row(y)), raster.wordsPerRow() * qsizetype(sizeof(quint64)));
    return bytes;
}

// What `draw` gives in a copy of this process made by fork, and what it
// gives here after it: a generator in the process's memory, seeded once,
// is copied with it and gives both the same.
std::pair<QByteArray, QByteArray> drawnTwiceFromOneState(const std::function<MonoRaster()> &draw)
{
    // The child sends its raster through this pipe: ends[1] is written to, ends[0] is read from.
    int ends[2];
    if (pipe(ends) != 0)
        qFatal("no pipe");
    // From here both processes hold the same memory, including the state of any generator kept in
    // it, and each makes its next draw from that state.
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray bytes = wordsOf(draw());
        const bool written = write(ends[1], bytes.constData(), std::size_t(bytes.size())) == bytes.size();
        // _exit leaves at once, without the exit handlers and buffered output copied from the
        // parent, which would otherwise run or be printed twice.
        _exit(written ? 0 : 1);
    }
    // The parent gives up its own writing end before it reads. While that stayed open, a read
    // after the child's death would wait forever instead of reporting the end of the data.
    close(ends[1]);
    const QByteArray here = wordsOf(draw());
    QByteArray there(here.size(), Qt::Uninitialized);
    qsizetype got = 0;
    // A pipe may hand over fewer bytes than asked for, so reading goes on until the raster is full
    // or read returns 0, the end of the data. Starting n at 1 only lets the loop begin.
    for (ssize_t n = 1; got < there.size() && n > 0; got += n)
        n = read(ends[0], there.data() + got, std::size_t(there.size() - got));
    close(ends[0]);
    int status = 0;
    // Waiting collects the child, so that no finished process is left behind before the next draw
    // forks again.
    waitpid(child, &status, 0);
    return {here, there};
}

} // namespace

// Tests of the raster, the shipped key share with its stored form, and the drawing of new keys and
// films. The tests keep nothing in the class: each builds or loads the rasters it needs, so they
// do not depend on their order.
class TestKeyShare : public QObject
{
    Q_OBJECT

private slots:
    void newRasterIsWhite();
    void nothingIsWrittenPastTheRightEdge();
    void shippedShareIsEvenNoiseOfPatterns();
    void storedFormRoundTrips();
    void rejectsCorruptStoredForm_data();
    void rejectsCorruptStoredForm();
    void copyIsIndependentOfItsSource();
    void keysAndFilmsAreDrawnFromTheSystem();

private:
    static QByteArray shippedBytes();
};

// The stored key share as it lies in the program's resources. Without it the tests built on it
// mean nothing, so its absence ends the whole run rather than failing one test.
QByteArray TestKeyShare::shippedBytes()
{
    QFile file(QStringLiteral(":/keyshare.tbitmap"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the key share resource is missing");
    return file.readAll();
}

void TestKeyShare::newRasterIsWhite()
{
    // None of these widths is a multiple of 64, so each row ends in a partly used word: 540 pixels
    // are 8 words and 28 pixels more. A stray bit among the pixels would show in the count.
    for (const QSize size : {QSize(2, 2), QSize(200, 100), QSize(540, 550)}) {
        const MonoRaster raster(size.width(), size.height());
        QCOMPARE(raster.blackCount(), 0);
        QCOMPARE(raster.pixel(size.width() - 1, size.height() - 1), MonoRaster::White);
    }
}

// A row's last word holds pixels past the right edge; they stay white
// whatever is written, so that whole-word operations never count them.
void TestKeyShare::nothingIsWrittenPastTheRightEdge()
{
    MonoRaster raster(200, 3); // 200 pixels: the fourth word holds 8 of them
    raster.setWord(1, 3, ~quint64(0));
    // Three words hold 192 pixels, so of the 64 bits written only those for pixels 192 to 199 may
    // stay.
    QCOMPARE(raster.blackCount(), 8);
    QCOMPARE(raster.word(1, 3), quint64(0xFF));
    // Pixel 191 is the last one of the third word, which the write must leave alone.
    QVERIFY(raster.isBlack(199, 1) && !raster.isBlack(191, 1));
}

void TestKeyShare::shippedShareIsEvenNoiseOfPatterns()
{
    const MonoRaster share = shippedKeyShare();
    QCOMPARE(share.width(), 400);
    QCOMPARE(share.height(), 200);
    // 400 × 200 pixels make 20000 blocks of 2 × 2, and two black pixels in each give 40000.
    QCOMPARE(share.blackCount(), 40000);

    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    int countA = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 400; x += 2) {
            const bool isA = blockIs(share, x, y, a);
            QVERIFY2(isA || blockIs(share, x, y, b), qPrintable(QStringLiteral("block at %1,%2").arg(x).arg(y)));
            // The top-left pixel alone tells the patterns apart: it is black in A and white in B.
            QCOMPARE(share.pixel(x, y) == MonoRaster::Black, isA);
            countA += isA;
        }
    // With even chances 10000 of the 20000 blocks are A, with a standard deviation of about 71, so
    // 300 is more than four of them. The share is fixed, so this result does not vary from run to
    // run.
    QVERIFY2(qAbs(countA - 10000) <= 300, qPrintable(QString::number(countA)));
}

void TestKeyShare::storedFormRoundTrips()
{
    const QByteArray stored = shippedBytes();
    // 12 bytes of class name and byte count, 62 of BMP headers and colours, and 200 rows of 52
    // bytes: 12 + 62 + 10400 = 10474.
    QCOMPARE(stored.size(), 10474);
    QCOMPARE(storeKeyShare(loadKeyShare(stored)), stored);
}

void TestKeyShare::rejectsCorruptStoredForm_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("message");

    const QByteArray good = shippedBytes();
    // The BMP starts after the class name (1 + 7 bytes) and the byte count (4).
    constexpr int Bmp = 12;
    // Overwrites bytes in a fresh copy of the good form without changing its length, so each row
    // has one fault and all other offsets hold. A zero byte must come from le32 or QByteArray(1,
    // '\0'): the literal "\0" would convert to an empty array and change nothing.
    const auto patched = [&](int offset, const QByteArray &bytes) {
        QByteArray blob = good;
        blob.replace(offset, bytes.size(), bytes);
        return blob;
    };
    // BMP numbers are stored lowest byte first. A negative one is passed as its two's complement:
    // −200 becomes 38 FF FF FF.
    const auto le32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };

    QTest::newRow("empty") << QByteArray() << "it is empty";
    QTest::newRow("other class name") << patched(1, "TBitmaX") << "class name is \"TBitmaX\"";
    QTest::newRow("name length off") << patched(0, "\x06") << "class name is \"TBitma\"";
    // Ten bytes are the whole class name and only two of the count's four.
    QTest::newRow("no byte count") << good.left(10) << "truncated before its byte count";
    QTest::newRow("truncated pixels") << good.left(good.size() - 1) << "truncated: its byte count is 10462, but only 10461";
    QTest::newRow("trailing bytes") << good + "x" << "byte count 10462 disagrees with the 10463 bytes";
    // Here the count and the bytes that follow agree at 100, so the refusal has to come from the
    // bitmap's expected size.
    QTest::newRow("count says less") << patched(8, le32(100)).left(12 + 100) << "bitmap has 100 bytes, not 10462";
    // Six bytes are replaced and the old "p" stays as the seventh. The control bytes must come out
    // as question marks, since a raw escape sequence would act on the terminal that shows the
    // message.
    QTest::newRow("unprintable class name") << patched(1, "T\x01\x1b[2J") << "class name is \"T??[2Jp\"";
    // A length byte of 255 is the longest name possible; the message quotes 32 characters of it
    // and an ellipsis.
    QTest::newRow("long class name") << "\xFF" + QByteArray(255, 'N') + good.mid(8)
                                     << "class name is \"" + QString(32, 'N') + "…\", not";
    QTest::newRow("signature") << patched(Bmp + 0, "BA") << "signature is BA, not BM";
    QTest::newRow("file size") << patched(Bmp + 2, le32(10463)) << "file size is 10463, not 10462";
    QTest::newRow("reserved") << patched(Bmp + 6, le32(7)) << "reserved is 7, not 0";
    QTest::newRow("pixel offset") << patched(Bmp + 10, le32(54)) << "offset of the pixel data is 54";
    QTest::newRow("info header size") << patched(Bmp + 14, le32(108)) << "info header size is 108, not 40";
    QTest::newRow("width") << patched(Bmp + 18, le32(401)) << "width is 401, not 400";
    // In a BMP a negative height means that the top row is stored first, which would turn the
    // share upside down if the sign were ignored.
    QTest::newRow("top-down rows") << patched(Bmp + 22, le32(quint32(-200))) << "height is -200, not 200";
    QTest::newRow("planes") << patched(Bmp + 26, "\x02") << "planes is 2, not 1";
    QTest::newRow("8 bits per pixel") << patched(Bmp + 28, "\x08") << "bits per pixel is 8, not 1";
    QTest::newRow("compressed") << patched(Bmp + 30, le32(1)) << "compression is 1, not 0";
    QTest::newRow("pixel data size") << patched(Bmp + 34, le32(0)) << "size of the pixel data is 0, not 10400";
    QTest::newRow("resolution") << patched(Bmp + 38, le32(3780)) << "horizontal resolution is 3780";
    QTest::newRow("vertical resolution") << patched(Bmp + 42, le32(quint32(-1))) << "vertical resolution is -1, not 2835";
    QTest::newRow("colours used") << patched(Bmp + 46, le32(0)) << "colours used is 0, not 2";
    QTest::newRow("important colours") << patched(Bmp + 50, le32(1)) << "important colours is 1, not 2";
    QTest::newRow("colour 0 black") << patched(Bmp + 54, le32(0)) << "colour 0 (white) is 0";
    QTest::newRow("colour 1 white") << patched(Bmp + 58, le32(0xFFFFFF)) << "colour 1 (black) is 16777215";
    // The first stored byte belongs to the bottom row; its two highest bits make both lower pixels
    // of the bottom-left block black, which neither pattern has.
    QTest::newRow("block all black") << patched(Bmp + 62, "\xC0") << "neither pattern";
    // Bottom stored row first: the last row's first byte is block row 0.
    QTest::newRow("block all white") << patched(Bmp + 62 + 199 * 52, QByteArray(1, '\0')) << "block at (0, 0) is neither pattern";
    // 400 pixels fill 50 bytes and rows are padded to 52, so byte 51 of the last stored row is
    // padding of row 0.
    QTest::newRow("padding bits") << patched(Bmp + 62 + 199 * 52 + 51, "\x01") << "row 0 has padding bits that are not 0";
}

void TestKeyShare::rejectsCorruptStoredForm()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, message);
    try {
        loadKeyShare(stored);
        QFAIL("a corrupt key share was loaded");
    } catch (const std::runtime_error &error) {
        const QString what = QString::fromStdString(error.what());
        QVERIFY2(what.startsWith("The key share cannot be loaded: ") && what.contains(message), qPrintable(what));
    }
}

void TestKeyShare::copyIsIndependentOfItsSource()
{
    const MonoRaster source = shippedKeyShare();
    const MonoRaster before = source;
    MonoRaster copy;
    // Assignment to a raster that already exists, where the line before last used the copy
    // constructor: both ways have to give independent pixels.
    copy = source;
    for (int x = 0; x < 400; ++x)
        copy.setPixel(x, 7, copy.isBlack(x, 7) ? MonoRaster::White : MonoRaster::Black);
    // If the two shared their pixels, the writes would have changed both and they would still be
    // equal.
    QVERIFY(copy != source);
    QCOMPARE(source, before);
}

// Keys and films are drawn from the system's source, whose next bits
// nothing in the program foretells: two processes from one never draw the
// same key. Any generator that a program can seed would, as would one seeded
// from the system once and then run on, since what it gave for one key
// foretells the next.
void TestKeyShare::keysAndFilmsAreDrawnFromTheSystem()
{
    QRandomGenerator::global()->generate(); // seeded now, before the copy
    // The C library's generator gets a known state too, so a draw that used it would come out the
    // same in both processes.
    std::srand(20);
    MonoRaster secret(200, 100);
    secret.setPixel(5, 5, MonoRaster::Black);
    const std::function<MonoRaster()> draws[] = {[] { return newKeyShare(400, 200); },
                                                 [&] { return dealFilms(thresholdScheme(2, 2), secret).front(); }};
    for (const auto &draw : draws) {
        // Drawing once before the fork also catches a generator that is seeded on first use: its
        // state is then already in the memory that gets copied.
        draw(); // as a class draws key after key
        const auto [here, there] = drawnTwiceFromOneState(draw);
        QCOMPARE(there.size(), here.size());
        QVERIFY(here != there);
    }
}

// Rasters and resources need no window system, so the test runs with a QCoreApplication and
// without a display.
QTEST_GUILESS_MAIN(TestKeyShare)
#include "test_keyshare.moc"
