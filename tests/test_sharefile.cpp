// SPDX-License-Identifier: GPL-3.0-or-later
#include "fingerprint.h"
#include "keygenerator.h"
#include "keyshare.h"
#include "sharefile.h"
#include "sharestack.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestShareFile : public QObject
{
    Q_OBJECT

private slots:
    void pixelsCountByColourNotIndex_data();
    void pixelsCountByColourNotIndex();
    void writtenFilesReadBack_data();
    void writtenFilesReadBack();
    void fingerprintFollowsThePixels();
    void pngChunkLongerThanTheFileIsRefused();
    void stackAndRevealAtAnyOffset();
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
    QTest::addColumn<bool>("keepsWhatItIs"); // PNG keeps the kind and the fingerprint, BMP only the pixels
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
    const ShareFile written{key, ShareKind::Share2, QStringLiteral("0123 4567 89ab cdef"), 0.25};
    writeShareFile(folder.filePath(name), written);
    const ShareFile read = readShareFile(folder.filePath(name));
    QCOMPARE(read.pixels, key);
    QVERIFY(qAbs(read.pixelMm - 0.25) < 0.001);
    QCOMPARE(read.kind, keepsWhatItIs ? ShareKind::Share2 : ShareKind::Unknown);
    QCOMPARE(read.keyFingerprint, keepsWhatItIs ? written.keyFingerprint : QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});

    // The stored form of the built-in key reads as a key share too.
    const ShareFile stored = readShare(shippedKeyShareData(), QStringLiteral("keyshare.tbitmap"));
    QCOMPARE(stored.pixels, shippedKeyShare());
    QCOMPARE(stored.kind, ShareKind::Key);
}

void TestShareFile::fingerprintFollowsThePixels()
{
    const MonoRaster key = shippedKeyShare();
    MonoRaster copy = key;
    QCOMPARE(fingerprint(copy), fingerprint(key));
    QVERIFY(QRegularExpression("^[0-9a-f]{4}( [0-9a-f]{4}){3}$").match(fingerprint(key)).hasMatch());
    copy.setPixel(399, 199, copy.isBlack(399, 199) ? MonoRaster::White : MonoRaster::Black);
    QVERIFY(fingerprint(copy) != fingerprint(key));
    // The same bits in another shape are another key.
    QVERIFY(fingerprint(MonoRaster(64, 2)) != fingerprint(MonoRaster(2, 64)));
}

// Found by fuzzing: libpng allocated the 1.8 GB that a text chunk of a
// 300-byte file claimed before it found the file too short.
void TestShareFile::pngChunkLongerThanTheFileIsRefused()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("share.png"));
    writeShareFile(path, {newKeyShare(16, 8), ShareKind::Key, QStringLiteral("0123 4567 89ab cdef"), DefaultPixelMm});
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

QTEST_GUILESS_MAIN(TestShareFile)
#include "test_sharefile.moc"
