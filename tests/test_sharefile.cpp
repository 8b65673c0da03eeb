// SPDX-License-Identifier: GPL-3.0-or-later
#include "keygenerator.h"
#include "keyshare.h"
#include "pngfixtures.h"
#include "sharefile.h"
#include "sharestack.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(MonoRaster)

namespace {

// The share as a one-bit picture whose palette lists the colours in the
// given order, so that black is index 0 or index 1.
QImage monoPicture(const MonoRaster &share, bool blackFirst)
{
    QImage image(share.width(), share.height(), QImage::Format_Mono);
    image.setColorTable(blackFirst ? QList<QRgb>{0xFF000000, 0xFFFFFFFF} : QList<QRgb>{0xFFFFFFFF, 0xFF000000});
    for (int y = 0; y < share.height(); ++y)
        for (int x = 0; x < share.width(); ++x)
            image.setPixel(x, y, share.isBlack(x, y) == blackFirst ? 0 : 1);
    return image;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

template<class T>
void putLittleEndian(QByteArray &bytes, int at, T value)
{
    qToLittleEndian<T>(value, bytes.data() + at);
}

// The share as a BMP of the given depth laid out by hand, as other programs
// write them: a 14-byte file header, a 40-byte info header, a palette of
// white and black (index 0 and 1) at depths of 8 bits or fewer, then rows
// padded to four bytes, bottom-up or, with a negative height, top-down.
QByteArray handMadeBmp(const MonoRaster &share, int bitsPerPixel, bool topDown)
{
    const int rowBytes = (share.width() * bitsPerPixel + 31) / 32 * 4;
    const int colours = bitsPerPixel <= 8 ? 2 : 0;
    const int offset = 14 + 40 + 4 * colours;
    QByteArray bmp(offset + rowBytes * share.height(), '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putLittleEndian<quint32>(bmp, 2, quint32(bmp.size()));
    putLittleEndian<quint32>(bmp, 10, quint32(offset));
    putLittleEndian<quint32>(bmp, 14, 40);
    putLittleEndian<qint32>(bmp, 18, share.width());
    putLittleEndian<qint32>(bmp, 22, topDown ? -share.height() : share.height());
    putLittleEndian<quint16>(bmp, 26, 1);
    putLittleEndian<quint16>(bmp, 28, quint16(bitsPerPixel));
    putLittleEndian<quint32>(bmp, 46, quint32(colours));
    if (colours > 0)
        putLittleEndian<quint32>(bmp, 54, 0x00FFFFFF); // index 0 white, index 1 black
    for (int y = 0; y < share.height(); ++y) {
        char *row = bmp.data() + offset + rowBytes * (topDown ? y : share.height() - 1 - y);
        for (int x = 0; x < share.width(); ++x) {
            const bool black = share.isBlack(x, y);
            if (bitsPerPixel <= 8) {
                const int bit = x * bitsPerPixel; // index 1 in the pixel's last bit, the first pixel in the high bits
                row[bit / 8] = char(row[bit / 8] | (black ? 1 << (8 - bitsPerPixel - bit % 8) : 0));
            } else {
                for (int channel = 0; channel < 3; ++channel) // blue, green, red; the fourth byte of 32 bits stays 0
                    row[x * bitsPerPixel / 8 + channel] = black ? '\0' : '\xFF';
            }
        }
    }
    return bmp;
}

// The share as a picture of the given format whose pixel (x, 0) is `colour`
// instead, at the format's own depth.
QImage withPixel(const MonoRaster &share, QImage::Format format, int x, QRgba64 colour)
{
    QImage image(share.width(), share.height(), format);
    if (format == QImage::Format_Indexed8) { // a palette of white, black and the colour, which a PNG keeps with its tRNS
        image.setColorTable({qRgb(0xFF, 0xFF, 0xFF), qRgb(0, 0, 0), colour.toArgb32()});
        for (int y = 0; y < share.height(); ++y)
            for (int x = 0; x < share.width(); ++x)
                image.setPixel(x, y, share.isBlack(x, y) ? 1 : 0);
        image.setPixel(x, 0, 2);
        return image;
    }
    for (int y = 0; y < share.height(); ++y)
        for (int x = 0; x < share.width(); ++x)
            image.setPixelColor(x, y, share.isBlack(x, y) ? Qt::black : Qt::white);
    if (format == QImage::Format_Grayscale16) // whose setPixelColor keeps only 8 bits
        reinterpret_cast<quint16 *>(image.scanLine(0))[x] = colour.red();
    else
        image.setPixelColor(x, 0, QColor::fromRgba64(colour));
    return image;
}

// The share as an interlaced one-bit grey PNG (0 black, 1 white), laid out
// by hand: each of Adam7's seven passes takes every dx-th pixel from column
// x0 of every dy-th row from row y0, its rows packed from the high bit down
// after a filter byte of 0.
QByteArray interlacedPng(const MonoRaster &share)
{
    const int x0[] = {0, 4, 0, 2, 0, 1, 0}, y0[] = {0, 0, 4, 0, 2, 0, 1};
    const int dx[] = {8, 8, 4, 4, 2, 2, 1}, dy[] = {8, 8, 8, 4, 4, 2, 2};
    QByteArray rows;
    for (int pass = 0; pass < 7; ++pass)
        for (int y = y0[pass]; y < share.height(); y += dy[pass]) {
            QByteArray row(1, '\0');
            int bit = 0;
            for (int x = x0[pass]; x < share.width(); x += dx[pass], ++bit) {
                if (bit % 8 == 0)
                    row.append('\0');
                if (!share.isBlack(x, y))
                    row[row.size() - 1] = char(row.back() | 0x80 >> bit % 8);
            }
            if (bit > 0)
                rows += row;
        }
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(share.width()), header.data());
    qToBigEndian<quint32>(quint32(share.height()), header.data() + 4);
    header[8] = 1;  // bit depth
    header[12] = 1; // Adam7
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(rows).mid(4))
         + pngChunk("IEND", {});
}

// Whether Qt reads the picture as black exactly where the raster is.
bool qtReadsAs(const QImage &picture, const MonoRaster &pixels)
{
    if (picture.size() != QSize(pixels.width(), pixels.height()))
        return false;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (picture.pixel(x, y) != (pixels.isBlack(x, y) ? 0xFF000000 : 0xFFFFFFFF))
                return false;
    return true;
}

void refuses(const QByteArray &bytes, const QString &why)
{
    try {
        readShare(bytes, QStringLiteral("share"));
        QFAIL("the share was read");
    } catch (const FileError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("share: ") + why), error.what());
    }
}

} // namespace

class TestShareFile : public QObject
{
    Q_OBJECT

private slots:
    void pixelsCountByColourNotIndex_data();
    void pixelsCountByColourNotIndex();
    void writtenFilesReadBack_data();
    void writtenFilesReadBack();
    void pngChunkLongerThanTheFileIsRefused();
    void bmpOfEveryDepthAndRowOrderReads_data();
    void bmpOfEveryDepthAndRowOrderReads();
    void truncatedBmpIsRefusedBeforeDecoding_data();
    void truncatedBmpIsRefusedBeforeDecoding();
    void runLengthBmpIsRefused();
    void pixelsCountAtTheirOwnDepthAndOpacity_data();
    void pixelsCountAtTheirOwnDepthAndOpacity();
    void stackAndRevealAtAnyOffset();
    void contrastCountsTheBlocksCoveredWholly();
    void interlacedPngReads();
    void writtenPngsAreReadByQtAndPassPngcheck_data();
    void writtenPngsAreReadByQtAndPassPngcheck();
};

void TestShareFile::pixelsCountByColourNotIndex_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("blackFirst");
    QTest::newRow("BMP, white first") << QByteArray("bmp") << false;
    QTest::newRow("BMP, black first") << QByteArray("bmp") << true;
    QTest::newRow("PNG, white first") << QByteArray("png") << false;
    QTest::newRow("PNG, black first") << QByteArray("png") << true;
}

void TestShareFile::pixelsCountByColourNotIndex()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, blackFirst);
    const MonoRaster key = newKeyShare(136, 40); // rows of more than two words, and a ragged last one
    const QByteArray bytes = encoded(monoPicture(key, blackFirst), format.constData());
    QCOMPARE(readShare(bytes, QStringLiteral("share")).pixels, key);
}

void TestShareFile::writtenFilesReadBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keepsWhatItIs"); // PNG keeps the kind, BMP only the pixels
    QTest::newRow("PNG") << "share.png" << true;
    QTest::newRow("BMP") << "share.bmp" << false;
    QTest::newRow("BMP, upper case") << "SHARE.BMP" << false;
}

void TestShareFile::writtenFilesReadBack()
{
    QFETCH(QString, name);
    QFETCH(bool, keepsWhatItIs);
    QTemporaryDir folder;
    const MonoRaster key = newKeyShare(400, 200);
    const ShareFile written{key, ShareKind::Share2, 0.25};
    writeShareFile(folder.filePath(name), written);
    const ShareFile read = readShareFile(folder.filePath(name));
    QCOMPARE(read.pixels, key);
    QVERIFY(qAbs(read.pixelMm - 0.25) < 0.001);
    QCOMPARE(read.kind, keepsWhatItIs ? ShareKind::Share2 : ShareKind::Unknown);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});

    // The stored form of the built-in key reads as a key share too.
    const ShareFile stored = readShare(shippedKeyShareData(), QStringLiteral("keyshare.tbitmap"));
    QCOMPARE(stored.pixels, shippedKeyShare());
    QCOMPARE(stored.kind, ShareKind::Key);
}

// Found by fuzzing: libpng allocated the 1.8 GB that a text chunk of a
// 300-byte file claimed before it found the file too short.
void TestShareFile::pngChunkLongerThanTheFileIsRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("share.png"));
    writeShareFile(path, {newKeyShare(16, 8), ShareKind::Key, DefaultPixelMm});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray png = file.readAll();
    const int text = png.indexOf("tEXt");
    QVERIFY(text > 4);
    png.replace(text - 4, 4, QByteArray("\x70\x00\x00\x2b", 4));
    try {
        readShare(png, QStringLiteral("share.png"));
        QFAIL("the share was read");
    } catch (const FileError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("claims 1879048235 bytes, more than the file holds")), error.what());
    }
}

// Depths 1, 4 and 8 take their colours from a palette, 24 and 32 are blue,
// green and red; other programs and Qt read each both bottom-up and
// top-down.
void addBmpLayouts()
{
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<bool>("topDown");
    for (const int bits : {1, 4, 8, 24, 32})
        for (const bool topDown : {false, true})
            QTest::addRow("%d bits, %s", bits, topDown ? "top-down" : "bottom-up") << bits << topDown;
}

void TestShareFile::bmpOfEveryDepthAndRowOrderReads_data()
{
    addBmpLayouts();
}

void TestShareFile::bmpOfEveryDepthAndRowOrderReads()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, topDown);
    const MonoRaster key = newKeyShare(136, 40); // no two rows alike: rows read in the wrong order differ
    QCOMPARE(readShare(handMadeBmp(key, bitsPerPixel, topDown), QStringLiteral("share")).pixels, key);
}

// Qt decodes the rows that a file holds and leaves the rest of the picture
// as the memory was. Even the last row's padding missing is refused, with
// the length the header lays out (the whole file) and the length there is.
void TestShareFile::truncatedBmpIsRefusedBeforeDecoding_data()
{
    addBmpLayouts();
}

void TestShareFile::truncatedBmpIsRefusedBeforeDecoding()
{
    QFETCH(int, bitsPerPixel);
    QFETCH(bool, topDown);
    const QByteArray whole = handMadeBmp(newKeyShare(136, 40), bitsPerPixel, topDown);
    for (const int cut : {1, 200})
        refuses(whole.chopped(cut), QStringLiteral("it is truncated: its pixels as its header lays them out need %1 bytes, but the file has %2")
                                        .arg(whole.size())
                                        .arg(whole.size() - cut));
}

// Qt leaves the pixels that a run-length code skips as the memory was, so
// such a BMP is refused whole.
void TestShareFile::runLengthBmpIsRefused()
{
    QByteArray bmp = handMadeBmp(newKeyShare(16, 8), 8, false);
    putLittleEndian<quint32>(bmp, 30, 1); // RLE8
    refuses(bmp, QStringLiteral("its pixels are run-length compressed"));
}

void TestShareFile::pixelsCountAtTheirOwnDepthAndOpacity_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QRgba64>("colour");
    QTest::addColumn<bool>("atBlack"); // put in place of a black pixel, else a white one
    QTest::addColumn<QString>("refusal");
    const auto rgba = [](quint16 red, quint16 green, quint16 blue, quint16 alpha) { return QRgba64::fromRgba64(red, green, blue, alpha); };
    const QString transparent = QStringLiteral("transparent");
    const QString strange = QStringLiteral("neither pure black nor pure white");
    QTest::newRow("8 bits: opaque black") << QImage::Format_ARGB32 << rgba(0, 0, 0, 0xFFFF) << true << QString();
    QTest::newRow("8 bits: transparent black") << QImage::Format_ARGB32 << rgba(0, 0, 0, 0) << true << transparent;
    QTest::newRow("8 bits: half transparent black") << QImage::Format_ARGB32 << rgba(0, 0, 0, 0x8080) << true << transparent;
    QTest::newRow("8 bits: transparent white") << QImage::Format_ARGB32 << rgba(0xFFFF, 0xFFFF, 0xFFFF, 0) << false << transparent;
    // One step from black or white at 16 bits rounds to it at 8.
    QTest::newRow("16-bit grey: 65534") << QImage::Format_Grayscale16 << rgba(65534, 65534, 65534, 0xFFFF) << false << strange;
    QTest::newRow("16-bit grey: 1") << QImage::Format_Grayscale16 << rgba(1, 1, 1, 0xFFFF) << true << strange;
    QTest::newRow("16-bit grey: 127 × 257") << QImage::Format_Grayscale16 << rgba(127 * 257, 127 * 257, 127 * 257, 0xFFFF) << true << strange;
    QTest::newRow("16-bit colour: blue 65534") << QImage::Format_RGBX64 << rgba(0xFFFF, 0xFFFF, 65534, 0xFFFF) << false << strange;
    QTest::newRow("16-bit colour: alpha 65534") << QImage::Format_RGBA64 << rgba(0, 0, 0, 65534) << true << transparent;
    QTest::newRow("16-bit colour: opaque black") << QImage::Format_RGBA64 << rgba(0, 0, 0, 0xFFFF) << true << QString();
    QTest::newRow("palette: opaque black") << QImage::Format_Indexed8 << rgba(0, 0, 0, 0xFFFF) << true << QString();
    QTest::newRow("palette: half transparent black") << QImage::Format_Indexed8 << rgba(0, 0, 0, 0x8080) << true << transparent;
    QTest::newRow("palette: blue") << QImage::Format_Indexed8 << rgba(0, 0, 0xFFFF, 0xFFFF) << true << strange;
    QTest::newRow("palette: yellow") << QImage::Format_Indexed8 << rgba(0xFFFF, 0xFFFF, 0, 0xFFFF) << false << strange;
}

void TestShareFile::pixelsCountAtTheirOwnDepthAndOpacity()
{
    QFETCH(QImage::Format, format);
    QFETCH(QRgba64, colour);
    QFETCH(bool, atBlack);
    QFETCH(QString, refusal);
    const MonoRaster key = newKeyShare(136, 40);
    const int x = key.isBlack(0, 0) == atBlack ? 0 : 1; // of (0, 0) and (1, 0), one is black and one white
    const QByteArray png = encoded(withPixel(key, format, x, colour), "png");
    if (refusal.isEmpty())
        QCOMPARE(readShare(png, QStringLiteral("share")).pixels, key);
    else
        refuses(png, QStringLiteral("its pixel (%1, 0) is %2").arg(x).arg(refusal));
}

// The stack is the union of a and b shifted, pixel by pixel; reveal marks
// exactly the blocks in which the two differ.
void TestShareFile::stackAndRevealAtAnyOffset()
{
    const MonoRaster a = newKeyShare(200, 60);
    const MonoRaster b = newKeyShare(130, 44);
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 3), QPoint(63, -2), QPoint(-64, 1), QPoint(65, 7),
                                QPoint(1000, 0), QPoint(-2000000000, 0)}) {
        const MonoRaster stack = stackShares(a, b, offset);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const qint64 bx = qint64(x) - offset.x(), by = qint64(y) - offset.y();
                const bool underB = bx >= 0 && bx < b.width() && by >= 0 && by < b.height() && b.isBlack(int(bx), int(by));
                QCOMPARE(stack.isBlack(x, y), a.isBlack(x, y) || underB);
            }
    }
    MonoRaster changed = a;
    changed.setPixel(7, 9, changed.isBlack(7, 9) ? MonoRaster::White : MonoRaster::Black);
    const MonoRaster secret = revealSecret(a, changed);
    QCOMPARE(secret.blackCount(), 1);
    QVERIFY(secret.isBlack(3, 4));
}

// The contrast, pixel by pixel: over the 2 × 2 blocks of a that b, shifted,
// covers with all four of its pixels, the mean ink of the stack where a and
// b differ less its mean where they are alike.
void TestShareFile::contrastCountsTheBlocksCoveredWholly()
{
    const MonoRaster a = newKeyShare(140, 60);
    MonoRaster b = a;
    for (int y = 10; y < 30; ++y) // a secret of 20 × 40 pixels, whose blocks differ
        for (int x = 20; x < 60; ++x)
            b.setPixel(x, y, a.isBlack(x, y) ? MonoRaster::White : MonoRaster::Black);
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(-3, -5), QPoint(5, -1), QPoint(-7, 3), QPoint(2, -2)}) {
        double ink[2] = {0, 0}, blocks[2] = {0, 0}; // where alike, where different
        for (int by = 0; by < a.height() / 2; ++by)
            for (int bx = 0; bx < a.width() / 2; ++bx) {
                const int left = 2 * bx - offset.x(), top = 2 * by - offset.y(); // the block's corner in b
                if (left < 0 || top < 0 || left + 1 >= b.width() || top + 1 >= b.height())
                    continue;
                const bool differ = a.isBlack(2 * bx, 2 * by) != b.isBlack(2 * bx, 2 * by) || a.isBlack(2 * bx + 1, 2 * by) != b.isBlack(2 * bx + 1, 2 * by);
                blocks[differ] += 1;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        ink[differ] += a.isBlack(2 * bx + dx, 2 * by + dy) || b.isBlack(left + dx, top + dy);
            }
        const double expected = ink[1] / (4 * blocks[1]) - ink[0] / (4 * blocks[0]);
        QVERIFY2(qAbs(stackContrast(a, b, offset) - expected) < 1e-12,
                 qPrintable(QStringLiteral("at (%1, %2): %3, not %4").arg(offset.x()).arg(offset.y()).arg(stackContrast(a, b, offset)).arg(expected)));
    }
}

// Adam7 spreads a row's pixels over passes; a pixel put in the wrong pass
// or column reads elsewhere. Qt reads the fixture alike, so it is laid out right.
void TestShareFile::interlacedPngReads()
{
    const MonoRaster key = newKeyShare(136, 42); // passes of ragged width and height
    const QByteArray png = interlacedPng(key);
    QVERIFY(qtReadsAs(QImage::fromData(png, "png"), key));
    QCOMPARE(readShare(png, QStringLiteral("share")).pixels, key);
}

// Files as the program writes them, read by another reader: Qt's, and
// pngcheck, which checks every chunk, CRC and the zlib stream, where it is
// installed. Noise is written with run-length matching, a picture with
// long white runs with the full search; a film carries four text entries.
void TestShareFile::writtenPngsAreReadByQtAndPassPngcheck_data()
{
    QTest::addColumn<MonoRaster>("pixels");
    QTest::addColumn<int>("kind");
    MonoRaster picture(400, 200);
    for (int y = 50; y < 150; ++y)
        for (int x = 100; x < 300; x += 3)
            picture.setPixel(x, y, MonoRaster::Black);
    QTest::newRow("key share, 400 × 200") << newKeyShare(400, 200) << int(ShareKind::Key);
    QTest::newRow("key share, 1000 × 8") << newKeyShare(1000, 8) << int(ShareKind::Key);
    QTest::newRow("plain picture of white and stripes") << picture << int(ShareKind::Unknown);
    QTest::newRow("film of a covered pair") << newKeyShare(402, 200) << int(ShareKind::Film);
}

void TestShareFile::writtenPngsAreReadByQtAndPassPngcheck()
{
    QFETCH(MonoRaster, pixels);
    QFETCH(int, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("written.png"));
    const FilmOfSet film{1, 2, 2, true, QStringLiteral("3f2a 9c01 77d4 e0b5")};
    writeShareFile(path, {pixels, ShareKind(kind), 0.4, film}); // only reading checks a film's blocks
    const QImage read(path);
    QVERIFY(qtReadsAs(read, pixels));
    QCOMPARE(read.dotsPerMeterX(), 2500); // 0.4 mm a pixel
    QCOMPARE(read.text(QStringLiteral("Velunor share")),
             kind == int(ShareKind::Key) ? QStringLiteral("key share") : kind == int(ShareKind::Film) ? QStringLiteral("film") : QString());
    if (kind == int(ShareKind::Film))
        QCOMPARE(read.text(QStringLiteral("Velunor set fingerprint")), film.set);

    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    if (pngcheck.isEmpty())
        QSKIP("pngcheck is not installed");
    QProcess check;
    check.start(pngcheck, {QStringLiteral("-v"), path});
    QVERIFY(check.waitForFinished());
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
}

QTEST_GUILESS_MAIN(TestShareFile)
#include "test_sharefile.moc"
