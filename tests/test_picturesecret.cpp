// SPDX-License-Identifier: GPL-3.0-or-later
// Picture secrets through the real velunor-shares: where a picture lies in
// the message, how its greys become black and white, and which pictures
// are refused before they are decoded.
#include "monoraster.h"
#include "pictures.h"
#include "sharescommand.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/resource.h>

namespace {

// The message raster of the 400 × 200 key is 200 × 100 pixels; share 2
// encodes it from column and row 3 on, an area of 197 × 97.
constexpr int MessageWidth = 200;
constexpr int MessageHeight = 100;

// `ulimit -v 2000000`: an address space of about 2 GB.
constexpr rlim_t TwoGigabytes = rlim_t(2000000) * 1024;

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a %s fixture", format);
    return bytes;
}

QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A dark picture: its left half grey `left`, its right half grey `right`,
// with a 7 × 7 white square in its top-left corner and a black one in its
// top-right corner, each fewer than one percent of its pixels.
QImage twoGreys(const QSize &size, int left, int right)
{
    QImage image = filled(size, QColor(right, right, right));
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), QColor(left, left, left));
    painter.fillRect(0, 0, 7, 7, Qt::white);
    painter.fillRect(size.width() - 7, 0, 7, 7, Qt::black);
    return image;
}

// A picture whose first `black` columns are black and the rest white.
QImage blackColumns(const QSize &size, int black)
{
    QImage image = filled(size, Qt::white);
    QPainter(&image).fillRect(0, 0, black, size.height(), Qt::black);
    return image;
}

// A baseline JPEG whose header declares the given size, over the pixels of
// a small one; nothing but the header is read of it.
QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray jpeg = encoded(filled(QSize(16, 16), Qt::black), "jpeg");
    const int frame = jpeg.indexOf("\xFF\xC0"); // marker, length, precision, height, width
    qToBigEndian<quint16>(height, jpeg.data() + frame + 5);
    qToBigEndian<quint16>(width, jpeg.data() + frame + 7);
    return jpeg;
}

// A 24-bit BMP header that declares the given size, without pixels.
QByteArray bmpHeaderDeclaring(qint32 width, qint32 height)
{
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(54, bmp.data() + 10);
    qToLittleEndian<quint32>(40, bmp.data() + 14);
    qToLittleEndian<qint32>(width, bmp.data() + 18);
    qToLittleEndian<qint32>(height, bmp.data() + 22);
    qToLittleEndian<quint16>(1, bmp.data() + 26);
    qToLittleEndian<quint16>(24, bmp.data() + 28);
    return bmp;
}

} // namespace

class TestPictureSecret : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureFillsItsAreaExactly_data();
    void pictureFillsItsAreaExactly();
    void levelsStretchOverThePictureAlone_data();
    void levelsStretchOverThePictureAlone();
    void warnsOfAPictureOfNearlyOneTone_data();
    void warnsOfAPictureOfNearlyOneTone();
    void oversizedPicturesAreRefusedByTheirHeader_data();
    void oversizedPicturesAreRefusedByTheirHeader();
    void smallPictureNeedsLittleMemory();

private:
    Run shares(const QStringList &arguments, rlim_t addressSpace = RLIM_INFINITY);
    // Encodes the picture with the key and reveals the message it gives.
    MonoRaster messageOf(const QByteArray &picture, const QString &name, const QStringList &options, Run *run = nullptr);
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

Run TestPictureSecret::shares(const QStringList &arguments, rlim_t addressSpace)
{
    return runShares(folder.path(), arguments, [addressSpace] {
        const rlimit limit{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &limit);
    });
}

MonoRaster TestPictureSecret::messageOf(const QByteArray &picture, const QString &name, const QStringList &options, Run *run)
{
    writeBytes(path(name), picture);
    QFile::remove(path("share2.png"));
    QFile::remove(path("secret.png"));
    const Run encode = shares(QStringList{"encode", "--key", "key.png", "--picture", name, "-o", "share2.png"} + options);
    if (run)
        *run = encode;
    if (encode.status != 0 || shares({"reveal", "key.png", "share2.png", "-o", "secret.png"}).status != 0)
        return MonoRaster();
    return monoOf(path("secret.png"));
}

void TestPictureSecret::initTestCase()
{
    QVERIFY(folder.isValid());
    QCOMPARE(shares({"key", "-o", "key.png"}).status, 0);
}

// A black picture fills the largest rectangle of its aspect ratio in the
// encoded area, 197 × 97 from (3, 3), centred with any odd pixel left over
// on the right or below. The rectangles are worked out by hand.
void TestPictureSecret::pictureFillsItsAreaExactly_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("area");
    const auto png = [](int width, int height) { return encoded(filled(QSize(width, height), Qt::black), "png"); };
    // 2:1 is bound by the height: 194 × 97, with (197 − 194) / 2 = 1 column left of it.
    QTest::newRow("2:1") << png(200, 100) << "wide.png" << QRect(4, 3, 194, 97);
    QTest::newRow("197:97, the encoded area's own") << png(394, 194) << "area.png" << QRect(3, 3, 197, 97);
    QTest::newRow("197:97, 20 times larger") << png(3940, 1940) << "large.png" << QRect(3, 3, 197, 97);
    // 394:50 is bound by the width: 197 × 25, with (97 − 25) / 2 = 36 rows above it.
    QTest::newRow("394:50") << png(394, 50) << "strip.png" << QRect(3, 39, 197, 25);
    // 1:1: 97 × 97, with (197 − 97) / 2 = 50 columns left of it.
    QTest::newRow("1:1") << png(50, 50) << "square.png" << QRect(53, 3, 97, 97);
    QTest::newRow("BMP, decoded whole and scaled") << encoded(filled(QSize(200, 100), Qt::black), "bmp") << "wide.bmp"
                                                   << QRect(4, 3, 194, 97);
    // More pixels than Velunor decodes whole: read only at the size it takes.
    QTest::newRow("JPEG of 5910 × 2910") << encoded(filled(QSize(5910, 2910), Qt::black), "jpeg") << "photo.jpg"
                                         << QRect(3, 3, 197, 97);
    QTest::newRow("SVG, nominally 100000 × 50000")
        << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='50000' viewBox='0 0 200 100'>"
                      "<rect width='200' height='100'/></svg>")
        << "drawing.svg" << QRect(4, 3, 194, 97);
}

void TestPictureSecret::pictureFillsItsAreaExactly()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, name);
    QFETCH(QRect, area);
    Run run;
    const MonoRaster message = messageOf(picture, name, {"--dither", "threshold"}, &run);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(message.width(), MessageWidth);
    for (int y = 0; y < MessageHeight; ++y)
        for (int x = 0; x < MessageWidth; ++x)
            if (message.isBlack(x, y) != area.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("message pixel (%1, %2) is %3").arg(x).arg(y).arg(message.isBlack(x, y) ? "black" : "white")));
}

// Greys 30 and 50 both lie below the threshold; stretched so that the
// darkest and lightest percent become black and white, they become black
// and white, whatever the corner squares and the margins hold. Each picture
// is the size it takes in the message, so that no scaling blurs its halves.
void TestPictureSecret::levelsStretchOverThePictureAlone_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at"); // where its top-left corner lies in the message
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("leftBlack");
    QTest::addColumn<bool>("rightBlack");
    const QSize wide(194, 97);
    const QSize square(97, 97);
    QTest::newRow("stretched: the lighter half white") << wide << QPoint(4, 3) << QStringList() << true << false;
    QTest::newRow("between white margins, stretched over itself") << square << QPoint(53, 3) << QStringList() << true << false;
    QTest::newRow("--no-levels: both halves black") << wide << QPoint(4, 3) << QStringList{"--no-levels"} << true << true;
    QTest::newRow("--invert: the darker half white") << wide << QPoint(4, 3) << QStringList{"--invert"} << false << true;
    QTest::newRow("--no-levels --invert: both halves white") << wide << QPoint(4, 3) << QStringList{"--no-levels", "--invert"}
                                                             << false << false;
}

void TestPictureSecret::levelsStretchOverThePictureAlone()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(QStringList, options);
    QFETCH(bool, leftBlack);
    QFETCH(bool, rightBlack);
    const MonoRaster message = messageOf(encoded(twoGreys(size, 30, 50), "png"), "dark.png", options + QStringList{"--dither", "threshold"});
    QCOMPARE(message.width(), MessageWidth);
    for (int y = 7; y < size.height(); ++y) // below the corner squares
        for (int x = 0; x < size.width(); ++x)
            if (message.isBlack(at.x() + x, at.y() + y) != (x < size.width() / 2 ? leftBlack : rightBlack))
                QFAIL(qPrintable(QStringLiteral("picture pixel (%1, %2) is %3").arg(x).arg(y).arg(message.isBlack(at.x() + x, at.y() + y) ? "black" : "white")));
}

// Counted over the picture's own area: a black square is all black, though
// with its white margins it covers half the message.
void TestPictureSecret::warnsOfAPictureOfNearlyOneTone_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QString>("warning"); // empty where there is none
    const QSize wide(194, 97);
    const auto percent = [](int black) { return QString::number(100.0 * black / 194, 'f', 1); };
    QTest::newRow("a black square") << filled(QSize(97, 97), Qt::black) << "the picture dithers to 100.0 % black";
    QTest::newRow("175 of 194 columns black") << blackColumns(wide, 175) << QStringLiteral("the picture dithers to %1 % black").arg(percent(175));
    QTest::newRow("174 of 194 columns black") << blackColumns(wide, 174) << QString();
    QTest::newRow("20 of 194 columns black") << blackColumns(wide, 20) << QString();
    QTest::newRow("19 of 194 columns black") << blackColumns(wide, 19) << QStringLiteral("the picture dithers to only %1 % black").arg(percent(19));
}

void TestPictureSecret::warnsOfAPictureOfNearlyOneTone()
{
    QFETCH(QImage, picture);
    QFETCH(QString, warning);
    Run run;
    messageOf(encoded(picture, "png"), "tone.png", {"--dither", "threshold"}, &run);
    QCOMPARE(run.status, 0);
    if (warning.isEmpty())
        QVERIFY2(!run.err.contains("warning"), qPrintable(run.err));
    else
        QVERIFY2(run.err.contains(QStringLiteral("velunor-shares: warning: ") + warning), qPrintable(run.err));
}

void TestPictureSecret::oversizedPicturesAreRefusedByTheirHeader_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a JPEG of 16384 × 16384") << jpegDeclaring(16384, 16384) << "bomb.jpg"
                                             << "bomb.jpg: the picture cannot be read: it is 16384 × 16384 pixels, more than";
    QTest::newRow("a BMP of 5000 × 5000, decoded whole") << bmpHeaderDeclaring(5000, 5000) << "bomb.bmp"
                                                         << "bomb.bmp: the picture cannot be read: it is 5000 × 5000 pixels, more than";
    // 100 rows of 300 bytes after the 54 bytes of headers, one byte short.
    QTest::newRow("a truncated BMP") << encoded(filled(QSize(100, 100), Qt::black), "bmp").chopped(1) << "cut.bmp"
                                     << "cut.bmp: it is truncated: its pixels as its header lays them out need 30054 bytes, but the file has 30053";
}

void TestPictureSecret::oversizedPicturesAreRefusedByTheirHeader()
{
    QFETCH(QByteArray, picture);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Run run;
    messageOf(picture, name, {}, &run);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("velunor-shares: ") + message), qPrintable(run.err));
    QVERIFY(!QFile::exists(path("share2.png")));
}

// A picture of a few hundred bytes is read by its size, never by the
// largest a picture file may be.
void TestPictureSecret::smallPictureNeedsLittleMemory()
{
#ifdef VELUNOR_SANITIZED
    QSKIP("AddressSanitizer reserves terabytes of address space for itself, so no limit on it can hold");
#endif
    writeBytes(path("small.png"), encoded(filled(QSize(40, 20), Qt::black), "png"));
    const Run run = shares({"encode", "--key", "key.png", "--picture", "small.png", "-o", "small-share2.png"}, TwoGigabytes);
    QVERIFY2(run.status == 0, qPrintable(run.err));
}

QTEST_MAIN(TestPictureSecret)
#include "test_picturesecret.moc"
