// SPDX-License-Identifier: GPL-3.0-or-later
// Printed shares read back from photos by the real velunor-shares. The
// photos are made here from the real sheet pages that print writes as PNG:
// laid in a camera's view by OpenCV (turned, mirrored, tilted out of the
// camera's plane), then blurred, noisy, compressed, unevenly lit or laid on
// a cluttered background as a camera and a table make them. What scan reads
// is compared with the share that was printed and with reveal's secret.
#include "photomodel.h"
#include "pictures.h"
#include "pngfixtures.h"
#include "randomgrid.h"
#include "sharefile.h"
#include "sharescommand.h"
#include "onefilmapage.h"
#include "sheet.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <cmath>

namespace {

// The pages are printed at 10 dots a millimetre, a share pixel 4 × 4 dots.
constexpr int PageDpi = 254;
constexpr double PageDotsPerMm = PageDpi / MmPerInch;
// The scanned page: printed at 600 dpi, its black grown by one dot on each
// side, then averaged down to 300 dpi as a scanner sees it.
constexpr int FineDpi = 600;
constexpr int ScanDpi = 300;
// The finer scan: printed at 1200 dpi, its black grown by two dots, as
// much as above, then averaged down to 600 dpi.
constexpr int FinerDpi = 1200;
// The pages photographed: the key share's, share 2's, share 2's grown and
// scanned at 300 dpi and at 600 dpi, and share 2's with specks of toner.
const QString Key = QStringLiteral("page-1");
const QString Share2 = QStringLiteral("page-2");
const QString Scanned = QStringLiteral("scanned");
const QString FineScanned = QStringLiteral("scanned at 600 dpi");
const QString Specked = QStringLiteral("specked");
const QString GridShare2 = QStringLiteral("grid-page"); // a random grid's share 2, 200 × 100 pixels at 0.8 mm
const QString NoTargets = QStringLiteral("no targets"); // share 2's page, its targets painted over
// Share 2 of a picture all mid-grey, black and white mixed block by block:
// it agrees with its key no better where it lies than a pixel off, and its
// targets alone place it.
const QString GreyShare2 = QStringLiteral("grey-page");
// Each photo shows this much of the page and what lies around it beyond the targets.
constexpr double FrameMarginMm = 30;
// A read share may differ from the printed one in this share of its blocks.
constexpr double MostWrongBlocks = 0.005;

// Saves the photo again, its file stating `dpi`, in the format it has.
bool stateResolution(const QString &photo, int dpi)
{
    QImage stated(photo);
    stated.setDotsPerMeterX(int(std::lround(dpi / MmPerInch * 1000)));
    stated.setDotsPerMeterY(stated.dotsPerMeterX());
    return stated.save(photo, nullptr, 90);
}

} // namespace

Q_DECLARE_METATYPE(Shot)

class TestScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photoReadsBackThePrintedShare_data();
    void photoReadsBackThePrintedShare();
    void unreadablePhotoWritesNothing_data();
    void unreadablePhotoWritesNothing();
    void reportMeasuresThePrint_data();
    void reportMeasuresThePrint();
    void reportNeedsAScannersResolution_data();
    void reportNeedsAScannersResolution();
    void exifOrientationIsApplied();
    void twoShares2ShowWhereTheirSecretsDiffer();
    void aShareWithItselfHidesNothing();
    void aFilmPrintedSmallerIsReadAtItsSize_data();
    void aFilmPrintedSmallerIsReadAtItsSize();
    void anUncutPageGivesTheOtherFilm_data();
    void anUncutPageGivesTheOtherFilm();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    cv::Mat printedPage(const QString &which) const;
    cv::Mat grownScan(int dots = 1, int printDpi = FineDpi, int scanDpi = ScanDpi) const;
    cv::Mat speckedPage() const;
    QString photoOf(const QString &page, const Shot &shot) const;
    QString takePhoto(const cv::Mat &page, double pageDotsPerMm, const Shot &shot, const QString &name, QRectF frame = QRectF()) const;

    QTemporaryDir folder;
    SheetLayout layout;
};

void TestScan::initTestCase()
{
    QVERIFY(folder.isValid());
    const auto shares = [&](const QStringList &arguments) { return runShares(folder.path(), arguments).status; };
    QCOMPARE(shares({"key", "-o", "key.png"}), 0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", "Kaffee wird zu Satz", "-o", "share2.png"}), 0);
    QCOMPARE(shares({"reveal", "key.png", "share2.png", "-o", "secret.png"}), 0);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--dpi", QString::number(PageDpi), "-o", "uncut.png"}), 0);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "--pixel-mm", "0.3", "--only", "share2",
                     "--dpi", QString::number(PageDpi), "-o", "small.png"}),
             0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", "Tee", "-o", "other-share2.png"}), 0);
    QCOMPARE(shares({"key", "--grid", "random", "-o", "grid-key.png"}), 0);
    QCOMPARE(shares({"encode", "--key", "grid-key.png", "--text", "Kaffee wird zu Satz", "-o", "grid-share2.png"}), 0);
    QCOMPARE(shares({"reveal", "grid-key.png", "grid-share2.png", "-o", "grid-secret.png"}), 0);
    QCOMPARE(shares({"print", "--key", "grid-key.png", "--share2", "grid-share2.png", "--per-page", "1", "--only", "share2", "--dpi",
                     QString::number(PageDpi), "-o", "grid-page.png"}),
             0);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "--dpi", QString::number(PageDpi), "-o", "page.png"}), 0);
    for (const int dpi : {FineDpi, FinerDpi})
        QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "--dpi", QString::number(dpi), "--only", "share2", "-o",
                         QStringLiteral("fine-%1.png").arg(dpi)}),
                 0);
    // A picture whose corners are mid-grey: share 2's corners agree with
    // the key's no better than chance, so only the border tells its film.
    QImage corners(200, 100, QImage::Format_Grayscale8);
    corners.fill(Qt::white);
    QPainter painter(&corners);
    for (const QPoint at : {QPoint(0, 0), QPoint(175, 0), QPoint(0, 75), QPoint(175, 75)})
        painter.fillRect(QRect(at, QSize(25, 25)), QColor(128, 128, 128));
    painter.fillRect(QRect(80, 30, 40, 40), Qt::black);
    painter.end();
    QVERIFY(corners.save(path("grey-corners.png")));
    QCOMPARE(shares({"encode", "--key", "key.png", "--picture", "grey-corners.png", "-o", "corners-share2.png"}), 0);
    QCOMPARE(shares({"reveal", "key.png", "corners-share2.png", "-o", "corners-secret.png"}), 0);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "corners-share2.png", "--dpi", QString::number(PageDpi), "-o", "corners-uncut.png"}), 0);
    // A pair whose secret is a picture all mid-grey, kept because its share
    // was once followed wrong where it lies turned (see GreyShare2).
    for (const QString name : {"grey-picture-key.png", "grey-picture-share2.png"})
        QVERIFY(QFile::copy(QStringLiteral(VELUNOR_TEST_DATA "/") + name, path(name)));
    QCOMPARE(shares({"reveal", "grey-picture-key.png", "grey-picture-share2.png", "-o", "grey-secret.png"}), 0);
    QCOMPARE(shares({"print", "--key", "grey-picture-key.png", "--share2", "grey-picture-share2.png", "--per-page", "1", "--only", "share2",
                     "--dpi", QString::number(PageDpi), "-o", "grey-page.png"}),
             0);
    layout = sheetLayout(400, 200, onePerPage());
}

// A printed page as grey levels: "page-1" the key share's, "page-2" share 2's.
cv::Mat TestScan::printedPage(const QString &which) const
{
    const cv::Mat grey = cv::imread(path(which + ".png").toStdString(), cv::IMREAD_GRAYSCALE);
    if (grey.empty())
        qFatal("cannot read the printed page %s", qPrintable(which));
    return grey;
}

// Share 2's page as a scanner at `scanDpi` sees it after a printer at
// `printDpi` has grown its black by `dots` of its dots on each side (a
// 600 dpi dot is 0.042 mm).
cv::Mat TestScan::grownScan(int dots, int printDpi, int scanDpi) const
{
    const cv::Mat fine = printedPage(QStringLiteral("fine-%1").arg(printDpi));
    cv::Mat grown, scan;
    cv::erode(fine, grown, cv::Mat::ones(2 * dots + 1, 2 * dots + 1, CV_8U));
    cv::resize(grown, scan, cv::Size(), double(scanDpi) / printDpi, double(scanDpi) / printDpi, cv::INTER_AREA);
    return scan;
}

// The photo of the page taken so, written to `name`; returns its path. It
// shows `frame`, in millimetres on the page, or the share and what lies
// around it.
QString TestScan::takePhoto(const cv::Mat &page, double pageDotsPerMm, const Shot &shot, const QString &name, QRectF frame) const
{
    const double beyond = FrameMarginMm + 10;
    if (frame.isEmpty())
        frame = layout.share.adjusted(-beyond, -beyond, beyond, beyond);
    const cv::Mat photo = photograph(page, pageDotsPerMm, shot, frame, layout.pixelMm);
    const QString file = path(name + (shot.jpegQuality > 0 ? ".jpg" : ".png"));
    std::vector<int> parameters;
    if (shot.jpegQuality > 0)
        parameters = {cv::IMWRITE_JPEG_QUALITY, shot.jpegQuality};
    if (!cv::imwrite(file.toStdString(), photo, parameters))
        qFatal("cannot write the photo %s", qPrintable(file));
    return file;
}

// The photo of one of the pages, taken so.
QString TestScan::photoOf(const QString &page, const Shot &shot) const
{
    if (page == Scanned)
        return takePhoto(grownScan(), ScanDpi / MmPerInch, shot, "photo");
    if (page == FineScanned)
        return takePhoto(grownScan(FinerDpi / FineDpi, FinerDpi, FineDpi), FineDpi / MmPerInch, shot, "photo");
    if (page == Specked)
        return takePhoto(speckedPage(), PageDotsPerMm, shot, "photo");
    if (page == NoTargets) {
        cv::Mat painted = printedPage(Share2);
        for (const QPointF &target : layout.targets)
            cv::circle(painted, cv::Point(int(target.x() * PageDotsPerMm), int(target.y() * PageDotsPerMm)), int(6 * PageDotsPerMm),
                       cv::Scalar(255), cv::FILLED);
        return takePhoto(painted, PageDotsPerMm, shot, "photo");
    }
    return takePhoto(printedPage(page), PageDotsPerMm, shot, "photo");
}

// Share 2's page with a speck of toner, dark grey, on a white pixel of one
// block in 33: such a block has three dark pixels, and the two darkest are
// the ones printed black.
cv::Mat TestScan::speckedPage() const
{
    cv::Mat page = printedPage(Share2);
    const MonoRaster share = readShareFile(path("share2.png")).pixels;
    const cv::Point shareAt(int(std::lround(layout.share.left() * PageDotsPerMm)), int(std::lround(layout.share.top() * PageDotsPerMm)));
    for (int by = 0; by < share.height() / 2; ++by)
        for (int bx = 0; bx < share.width() / 2; ++bx) {
            if ((bx * 31 + by * 17) % 33 != 0)
                continue;
            const int x = 2 * bx + (share.isBlack(2 * bx, 2 * by) ? 1 : 0), y = 2 * by; // the top row's white pixel
            page(cv::Rect(shareAt + cv::Point(x * 4, y * 4), cv::Size(4, 4))).setTo(cv::Scalar(90));
        }
    return page;
}

void TestScan::photoReadsBackThePrintedShare_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Shot>("shot");
    const auto turned = [](double degrees) {
        Shot shot;
        shot.turnDegrees = degrees;
        return shot;
    };
    Shot shot;
    QTest::newRow("share 2 upright") << Share2 << shot;
    QTest::newRow("share 2 turned 90°") << Share2 << turned(90);
    QTest::newRow("key share turned 180°") << Key << turned(180);
    QTest::newRow("share 2 turned 270°") << Share2 << turned(270);
    QTest::newRow("share 2 turned 23°") << Share2 << turned(23);
    shot.mirrored = true;
    QTest::newRow("share 2 mirrored") << Share2 << shot;
    shot.turnDegrees = 137;
    QTest::newRow("key share mirrored and turned 137°") << Key << shot;
    shot = Shot();
    shot.tiltDegrees = 30;
    // The share's top edge, 40 mm from its centre, lies farthest.
    shot.photoPixels = 3 / std::cos(CV_PI / 6) * (CameraMm + 40 * std::sin(CV_PI / 6)) / CameraMm;
    QTest::newRow("share 2 tilted 30° away") << Share2 << shot;
    shot = Shot();
    shot.blurPixels = 0.4;
    QTest::newRow("share 2 blurred 0.4 pixel") << Share2 << shot;
    shot = Shot();
    shot.noise = 12;
    QTest::newRow("share 2 with noise") << Share2 << shot;
    shot = Shot();
    shot.jpegQuality = 40;
    QTest::newRow("share 2 as JPEG at quality 40") << Share2 << shot;
    shot = Shot();
    shot.gradient = true;
    QTest::newRow("share 2 lit to half across") << Share2 << shot;
    shot = Shot();
    shot.shadow = 0.25;
    QTest::newRow("share 2 under the phone's shadow, a quarter of the light") << Share2 << shot;
    // A tenth of the light hides the targets in the shadow; the share's outline places the film.
    shot.shadow = 0.1;
    QTest::newRow("share 2 under the phone's deep shadow, a tenth of the light") << Share2 << shot;
    QTest::newRow("share 2 with specks of toner") << Specked << Shot();
    shot = Shot();
    shot.clutter = true;
    shot.turnDegrees = -8;
    QTest::newRow("key share on a cluttered table") << Key << shot;
    shot.turnDegrees = 200;
    shot.mirrored = true;
    shot.tiltDegrees = 20;
    shot.photoPixels = 3.6;
    shot.blurPixels = 0.4;
    shot.noise = 8;
    shot.jpegQuality = 40;
    shot.gradient = true;
    QTest::newRow("key share: all of it at once") << Key << shot;
    // A flatbed scanner: the page a little askew, at the scan's own scale.
    shot = Shot();
    shot.turnDegrees = 0.4;
    shot.photoPixels = DefaultPixelMm * ScanDpi / MmPerInch;
    QTest::newRow("share 2 scanned at 300 dpi, its black grown") << Scanned << shot;
    shot.photoPixels = DefaultPixelMm * FineDpi / MmPerInch; // some 21 megapixels
    QTest::newRow("share 2 scanned at 600 dpi, its black grown") << FineScanned << shot;
    // A film that curls on a desk, a phone's lens that bends straight lines,
    // a lens out of focus: within what scan promises to read.
    const auto with = [](auto set) {
        Shot shot;
        set(shot);
        return shot;
    };
    QTest::newRow("share 2 curled 1 mm at the sheet's sides") << Share2 << with([](Shot &s) { s.curlMm = 1; });
    QTest::newRow("share 2 curled 3 mm") << Share2 << with([](Shot &s) { s.curlMm = 3; });
    QTest::newRow("key share curled 3 mm, turned 90°") << Key << with([](Shot &s) { s.curlMm = 3; s.turnDegrees = 90; });
    QTest::newRow("share 2 through a barrel lens, k1 -0.08") << Share2 << with([](Shot &s) { s.k1 = -0.08; });
    QTest::newRow("share 2 through a pincushion lens, k1 +0.04") << Share2 << with([](Shot &s) { s.k1 = 0.04; });
    QTest::newRow("share 2 defocused: a disc of 0.39 pixel") << Share2 << with([](Shot &s) { s.discPixels = 0.39; });
    QTest::newRow("share 2 as a phone takes it: noise, Bayer mosaic, sharpened, JPEG") << Share2 << with([](Shot &s) {
        s.blurPixels = 0.3; s.noise = 6; s.bayer = true; s.sharpen = 1; s.jpegQuality = 85;
    });
    QTest::newRow("key share as a phone takes it, curled and turned") << Key << with([](Shot &s) {
        s.curlMm = 2; s.turnDegrees = -15; s.blurPixels = 0.3; s.noise = 6; s.bayer = true; s.sharpen = 1.5; s.jpegQuality = 70;
    });
    QTest::newRow("share 2's film on a gingham tablecloth") << Share2 << with([](Shot &s) { s.under = Shot::Gingham; });
    // The table's pattern runs through the targets; the share's outline places the film.
    QTest::newRow("share 2's film turned and tilted on a gingham tablecloth") << Share2 << with([](Shot &s) {
        s.under = Shot::Gingham; s.turnDegrees = 30; s.tiltDegrees = 25;
    });
    QTest::newRow("key share's film turned on grained wood") << Key << with([](Shot &s) { s.under = Shot::Wood; s.turnDegrees = -13; });
    QTest::newRow("share 2's film on grained wood as a phone takes it, curled") << Share2 << with([](Shot &s) {
        s.under = Shot::Wood; s.tiltDegrees = 15; s.curlMm = 3; s.k1 = -0.08; s.noise = 3; s.bayer = true; s.sharpen = 0.5; s.jpegQuality = 90;
    });
    QTest::newRow("key share's film turned on gingham as a phone takes it, curled") << Key << with([](Shot &s) {
        s.under = Shot::Gingham; s.turnDegrees = 30; s.curlMm = 3; s.k1 = -0.08; s.noise = 4; s.bayer = true; s.sharpen = 1; s.jpegQuality = 85;
        s.photoPixels = 3.5;
    });
    QTest::newRow("share 2 with its targets painted over") << NoTargets << Shot();
    QTest::newRow("share 2 of a grey picture, turned 13°") << GreyShare2 << turned(13);
    QTest::newRow("share 2 of a grey picture, turned 30°") << GreyShare2 << turned(30);
    QTest::newRow("share 2 of a grey picture, turned 137°") << GreyShare2 << turned(137);
    // Beyond what scan promises: read, but any block it may have wrong it says it could not be sure of.
    QTest::newRow("share 2 through a barrel lens, k1 -0.2") << Share2 << with([](Shot &s) { s.k1 = -0.2; });
    QTest::newRow("share 2 through a pincushion lens, k1 +0.15") << Share2 << with([](Shot &s) { s.k1 = 0.15; });
    QTest::newRow("share 2 curled 5 mm") << Share2 << with([](Shot &s) { s.curlMm = 5; });
    QTest::newRow("key share: curled, bent, tilted, turned") << Key << with([](Shot &s) {
        s.curlMm = 2; s.k1 = -0.05; s.tiltDegrees = 15; s.turnDegrees = 33; s.photoPixels = 3.4; s.noise = 6; s.jpegQuality = 60;
    });
    // A random grid's pixel is 0.8 mm: photoPixels counts photo pixels a
    // 0.4 mm, so 2 is 4 a pixel of the grid (and 5 a millimetre, about as
    // coarse as the targets may be).
    QTest::newRow("random grid upright") << GridShare2 << Shot();
    QTest::newRow("random grid at 4 photo pixels a pixel, turned 137°, mirrored") << GridShare2 << with([](Shot &s) {
        s.photoPixels = 2; s.turnDegrees = 137; s.mirrored = true;
    });
    QTest::newRow("random grid curled 3 mm, through a barrel lens") << GridShare2 << with([](Shot &s) { s.curlMm = 3; s.k1 = -0.08; });
    QTest::newRow("random grid: tilted, lit to half, noisy JPEG") << GridShare2 << with([](Shot &s) {
        s.tiltDegrees = 20; s.gradient = true; s.noise = 8; s.jpegQuality = 40; s.photoPixels = 2;
    });
}

void TestScan::photoReadsBackThePrintedShare()
{
    QFETCH(QString, page);
    QFETCH(Shot, shot);
    const bool keyPage = page == Key;
    const bool grid = page == GridShare2;
    const bool grey = page == GreyShare2;
    const int side = grid ? 1 : 2; // film pixels a secret pixel
    const QString photo = photoOf(page, shot);
    const QString printed = path(grid ? "grid-share2.png" : keyPage ? "key.png" : grey ? "grey-picture-share2.png" : "share2.png");
    const QString other = path(grid ? "grid-key.png" : keyPage ? "share2.png" : grey ? "grey-picture-key.png" : "key.png");
    // Read at the size printed, which the targets give: no other size may cover for a film followed wrong.
    const double pixelMm = grid ? DefaultRandomGridPixelMm : DefaultPixelMm;
    const Run run = runShares(folder.path(), {"scan", "--with", other, photo, "-o", "read-secret.png", "--film-out", "read-film.png", "--force",
                                              "--allow-broken", QString::number(100 * MostWrongBlocks), "--pixel-mm", QString::number(pixelMm)});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const int broken = QRegularExpression("read \\d+ (blocks|pixels of a random grid), (\\d+) broken").match(run.out).captured(2).toInt();
    qInfo("%s", qPrintable(run.out.trimmed()));
    QCOMPARE(run.out.contains("mirrored"), shot.mirrored);
    QVERIFY(!run.out.contains("differ")); // a key's page and a share 2's are told apart

    const MonoRaster expected = readShareFile(printed).pixels;
    const MonoRaster read = readShareFile(path("read-film.png")).pixels;
    QCOMPARE(read.width(), expected.width());
    QCOMPARE(read.height(), expected.height());
    MonoRaster wrongBlocks(expected.width() / side, expected.height() / side);
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (read.isBlack(x, y) != expected.isBlack(x, y) && !wrongBlocks.isBlack(x / side, y / side)) {
                wrongBlocks.setPixel(x / side, y / side, MonoRaster::Black);
                ++wrong;
            }
    const int blocks = wrongBlocks.width() * wrongBlocks.height();
    qInfo("%d of %d blocks read wrong (%.2f %%)", wrong, blocks, 100.0 * wrong / blocks);
    // No block is read wrong but that scan says it could not be sure of.
    QVERIFY2(wrong <= broken, qPrintable(QStringLiteral("%1 blocks wrong, %2 said broken").arg(wrong).arg(broken)));
    QCOMPARE(run.err.contains("guessed"), broken > 0);

    const MonoRaster secret = monoOf(path("read-secret.png"));
    const MonoRaster revealed = monoOf(path(grid ? "grid-secret.png" : grey ? "grey-secret.png" : "secret.png"));
    QCOMPARE(secret.width(), revealed.width());
    QCOMPARE(secret.height(), revealed.height());
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x)
            if (secret.isBlack(x, y) != revealed.isBlack(x, y))
                QVERIFY2(wrongBlocks.isBlack(x, y), qPrintable(QStringLiteral("secret pixel (%1, %2)").arg(x).arg(y)));
}

void TestScan::unreadablePhotoWritesNothing_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("why"); // a regular expression
    // Without its share, nothing on the page tells where a film would lie
    // but its targets, and the message says where those that show lie.
    cv::Mat noShare = printedPage(Share2);
    const QRectF share(layout.share.topLeft() * PageDotsPerMm, layout.share.bottomRight() * PageDotsPerMm);
    cv::rectangle(noShare, cv::Rect(int(share.x()), int(share.y()), int(share.width()), int(share.height())), cv::Scalar(255), cv::FILLED);
    const QPointF last = layout.targets[2] * PageDotsPerMm;
    cv::circle(noShare, cv::Point(int(last.x()), int(last.y())), int(6 * PageDotsPerMm), cv::Scalar(255), cv::FILLED);
    QTest::newRow("the share and one target painted over") << takePhoto(noShare, PageDotsPerMm, Shot(), "three-targets")
                                                           << "only 3 of the four registration targets show in it, at the top left, the top "
                                                              "right and the bottom left of the photo";
    const cv::Mat blank(900, 1200, CV_8UC1, cv::Scalar(235));
    cv::imwrite(path("blank.png").toStdString(), blank);
    QTest::newRow("blank") << path("blank.png") << "no registration target shows in it";
    cv::Mat noise(900, 1200, CV_8UC1);
    cv::RNG(3).fill(noise, cv::RNG::UNIFORM, 0, 256);
    cv::imwrite(path("noise.png").toStdString(), noise);
    QTest::newRow("random noise") << path("noise.png") << "registration target";
    Shot coarse;
    coarse.photoPixels = 1.9;
    QTest::newRow("1.9 photo pixels a share pixel") << takePhoto(printedPage(Share2), PageDotsPerMm, coarse, "coarse") << "at least 2";
    // Glare burns out an ellipse of a third of the share's area: its blocks
    // are all white, neither pattern, so the scan must not guess a secret.
    cv::Mat glare = printedPage(Share2);
    const double third = std::sqrt(4 / (3 * CV_PI)); // an ellipse of these half-axes covers a third
    const QPointF centre = layout.share.center() * PageDotsPerMm;
    cv::ellipse(glare, cv::Point(int(centre.x()), int(centre.y())),
                cv::Size(int(layout.share.width() / 2 * third * PageDotsPerMm), int(layout.share.height() / 2 * third * PageDotsPerMm)), 0, 0,
                360, cv::Scalar(255), cv::FILLED);
    QTest::newRow("glare over a third of the share") << takePhoto(glare, PageDotsPerMm, Shot(), "glare") << "broken, more than 10 %";
    // A lamp's glare clips the share's top right corner: its blocks cannot
    // be told, and the secret is written only where --allow-broken says so.
    cv::Mat cornerGlare = printedPage(Share2);
    const QPointF corner = layout.share.topRight() * PageDotsPerMm;
    cv::circle(cornerGlare, cv::Point(int(corner.x()), int(corner.y())), int(8 * PageDotsPerMm), cv::Scalar(255), cv::FILLED);
    QTest::newRow("glare clipping a corner") << takePhoto(cornerGlare, PageDotsPerMm, Shot(), "corner-glare")
                                             << "could not be read for sure, most of them in the top right of the share; nothing was written";
    // A clear film on a printed page: the letters under its clear pixels
    // darken blocks beyond telling, and the message says what helps.
    Shot onPrint;
    onPrint.under = Shot::Text;
    onPrint.turnDegrees = 20;
    QTest::newRow("a film on a printed page") << takePhoto(printedPage(Share2), PageDotsPerMm, onPrint, "on-print")
                                              << "what lies under the film shows through it.*Lay the film on plain white paper";
    // The phone's shadow over the right third of the photo, where the light
    // is a twentieth of what it is elsewhere: too dark there to read, its
    // targets there first. The message names the shadow.
    Shot shaded;
    shaded.shadow = 0.05;
    QTest::newRow("the phone's deep shadow over the share") << takePhoto(printedPage(Share2), PageDotsPerMm, shaded, "shaded")
                                                             << "at the top left and the bottom left of the photo.*without glare or shadow";
    // A pen's shadow across the middle of the share, its targets lit: the
    // blocks under it, a twentieth as lit, cannot be told, and the message
    // says the light is to blame.
    const QString banded = takePhoto(printedPage(Share2), PageDotsPerMm, Shot(), "banded");
    cv::Mat band = cv::imread(banded.toStdString(), cv::IMREAD_GRAYSCALE);
    cv::Mat(band, cv::Rect(band.cols * 2 / 5, 0, band.cols / 4, band.rows)) /= 20;
    cv::imwrite(banded.toStdString(), band);
    QTest::newRow("a pen's shadow across the share") << banded << "the light falls unevenly on it, [0-9.]+ times as bright in .* as in the (top|middle|bottom)\\.";
    Shot bent;
    bent.k1 = -0.25; // 4 % barrel at the share's corners, three times a phone's
    QTest::newRow("a lens that bends far more than a phone's") << takePhoto(printedPage(Share2), PageDotsPerMm, bent, "bent")
                                                               << "does not lie flat, or the lens bends it, more than can be followed|could not be read for sure";
    // A film whose border, which a key and its shares 2 have alike, differs
    // from the key's in a quarter of its pixels is of another key: a quarter
    // of the border's blocks turned to their other diagonal, every block still whole.
    cv::Mat otherBorder = printedPage(Share2);
    const int blocksWide = 200, blocksHigh = 100, ring = 3;
    const cv::Point shareAt(int(std::lround(layout.share.left() * PageDotsPerMm)), int(std::lround(layout.share.top() * PageDotsPerMm)));
    for (int by = 0; by < blocksHigh; ++by)
        for (int bx = 0; bx < blocksWide; ++bx) {
            const bool inBorder = bx < ring || by < ring || bx >= blocksWide - ring || by >= blocksHigh - ring;
            if (inBorder && (bx * 7 + by * 13) % 4 == 0) {
                const cv::Mat block = otherBorder(cv::Rect(shareAt + cv::Point(bx * 8, by * 8), cv::Size(8, 8)));
                cv::bitwise_not(block, block);
            }
        }
    QTest::newRow("a quarter of the border another key's") << takePhoto(otherBorder, PageDotsPerMm, Shot(), "other-border")
                                                           << "not of the pair";
    // Refused from its header, before a hundred thousand rows are decoded.
    QFile huge(path("huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write(declaredPng(100000, 100000)) > 0);
    huge.close();
    QTest::newRow("declared 100000 × 100000") << path("huge.png") << "it is 100000 × 100000 pixels";
}

void TestScan::unreadablePhotoWritesNothing()
{
    QFETCH(QString, photo);
    QFETCH(QString, why);
    QFile::remove(path("nothing-secret.png"));
    QFile::remove(path("nothing-film.png"));
    const Run run = runShares(folder.path(), {"scan", "--with", path("key.png"), photo, "-o", "nothing-secret.png", "--film-out", "nothing-film.png"});
    qInfo("%s", qPrintable(run.err.trimmed()));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QRegularExpression(why)), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(path("nothing-secret.png")));
    QVERIFY(!QFileInfo::exists(path("nothing-film.png")));
}

// A printer that grows black by a number of 600 dpi dots on each side and
// prints at a scale, scanned at 300 dpi into a file that says so: --report
// measures the pixel as printed and the spread.
void TestScan::reportMeasuresThePrint_data()
{
    QTest::addColumn<int>("grownDots");
    QTest::addColumn<double>("printScale");
    QTest::newRow("grown 1 dot, true to scale") << 1 << 1.0;
    QTest::newRow("grown 2 dots, printed 3 % large") << 2 << 1.03;
    QTest::newRow("not grown, printed 2 % small") << 0 << 0.98;
}

void TestScan::reportMeasuresThePrint()
{
    QFETCH(int, grownDots);
    QFETCH(double, printScale);
    Shot shot;
    shot.turnDegrees = 0.4;
    shot.photoPixels = printScale * DefaultPixelMm * ScanDpi / MmPerInch;
    const QString photo = takePhoto(grownScan(grownDots), ScanDpi / MmPerInch, shot, "measured");
    QVERIFY(stateResolution(photo, ScanDpi));
    const Run run = runShares(folder.path(), {"scan", "--with", path("key.png"), photo, "-o", "measured-secret.png", "--report", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    qInfo("%s", qPrintable(run.out.trimmed()));
    const QRegularExpressionMatch pixel = QRegularExpression("printed pixel ([0-9.]+) mm").match(run.out);
    const QRegularExpressionMatch spread = QRegularExpression("ink spread (-?[0-9.]+) mm").match(run.out);
    const QRegularExpressionMatch option = QRegularExpression("--ink-spread ([0-9.]+)").match(run.out);
    QVERIFY2(pixel.hasMatch() && spread.hasMatch() && option.hasMatch(), qPrintable(run.out));
    const double pixelMm = printScale * DefaultPixelMm;
    const double spreadMm = grownDots * MmPerInch / FineDpi;
    QVERIFY2(std::abs(pixel.captured(1).toDouble() / pixelMm - 1) <= 0.01, qPrintable(pixel.captured(0)));
    QVERIFY2(std::abs(spread.captured(1).toDouble() - spreadMm) <= 0.02, qPrintable(spread.captured(0)));
    QVERIFY2(std::abs(option.captured(1).toDouble() - spreadMm) <= 0.02, qPrintable(option.captured(0)));
    QCOMPARE(run.out.contains("print at 100 % (actual size), without \"fit to page\""), printScale != 1.0);
}

void TestScan::reportNeedsAScannersResolution_data()
{
    QTest::addColumn<int>("statedDpi"); // 0: none
    QTest::addColumn<QString>("said");
    QTest::newRow("none stated") << 0 << "does not state its resolution";
    QTest::newRow("a phone's 72 dpi") << 72 << "at the 72 dpi that the photo's file states, the print would be 317 % off the size it was printed at";
}

// A scan at 300 dpi whose file states no resolution, or a phone's: nothing
// is measured, and nothing recommended.
void TestScan::reportNeedsAScannersResolution()
{
    QFETCH(int, statedDpi);
    QFETCH(QString, said);
    Shot shot;
    shot.photoPixels = DefaultPixelMm * ScanDpi / MmPerInch;
    shot.jpegQuality = statedDpi > 0 ? 90 : 0;
    const QString photo = takePhoto(grownScan(), ScanDpi / MmPerInch, shot, "unstated");
    if (statedDpi > 0)
        QVERIFY(stateResolution(photo, statedDpi));
    const Run run = runShares(folder.path(), {"scan", "--with", path("key.png"), photo, "-o", "unstated-secret.png", "--report", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(said), qPrintable(run.out));
    QVERIFY(!run.out.contains("ink spread"));
    QVERIFY(!run.out.contains("larger") && !run.out.contains("smaller"));
}

// A phone stores its photo as the sensor lay and says in the EXIF entry
// how to turn it: here the pixels lie a quarter anticlockwise, and the
// entry (orientation 6) turns them a quarter clockwise, back upright.
void TestScan::exifOrientationIsApplied()
{
    Shot shot;
    shot.jpegQuality = 90;
    const cv::Mat upright = cv::imread(photoOf(Key, shot).toStdString(), cv::IMREAD_GRAYSCALE);
    cv::Mat lying;
    cv::rotate(upright, lying, cv::ROTATE_90_COUNTERCLOCKWISE);
    std::vector<uchar> jpeg;
    QVERIFY(cv::imencode(".jpg", lying, jpeg, {cv::IMWRITE_JPEG_QUALITY, 90}));
    // APP1: "Exif", a big-endian TIFF header and one IFD entry, Orientation (0x0112) = 6.
    const QByteArray exif("\xFF\xE1\x00\x22" "Exif\0\0" "MM\x00\x2A\x00\x00\x00\x08" "\x00\x01"
                          "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00" "\x00\x00\x00\x00", 36);
    const QByteArray bytes(reinterpret_cast<const char *>(jpeg.data()), qsizetype(jpeg.size()));
    writeBytes(path("phone.jpg"), bytes.left(2) + exif + bytes.mid(2));

    const Run run = runShares(folder.path(), {"scan", "--with", path("share2.png"), path("phone.jpg"), "-o", "phone-secret.png", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("the share lies upright"), qPrintable(run.out));
}

// Share 2's page read with another share 2 of its key: what the two show
// is where their secrets differ, which is what reusing a key gives away.
void TestScan::twoShares2ShowWhereTheirSecretsDiffer()
{
    Shot shot;
    shot.turnDegrees = 160;
    shot.noise = 8;
    const Run run = runShares(folder.path(), {"scan", "--with", "other-share2.png", photoOf(Share2, shot), "-o", "difference.png"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("The photo shows a share 2, and other-share2.png is another share 2 of the same key: difference.png shows "
                              "where their two secrets differ, not a secret. Whoever has both reads that much without the key"),
             qPrintable(run.out));
}

// The key's page read with the key itself: the picture is blank, and scan
// says why, rather than that the secret is.
void TestScan::aShareWithItselfHidesNothing()
{
    const Run run = runShares(folder.path(), {"scan", "--with", "key.png", photoOf(Key, Shot()), "-o", "nothing.png", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("The photo shows the share that key.png holds: the two hide nothing together, and nothing.png is blank."),
             qPrintable(run.out));
    QCOMPARE(monoOf(path("nothing.png")).blackCount(), 0);
}

// Share 2 printed at 0.3 mm, though its key records 0.4: scan measures the
// size from the photo, reads the film and says so; the files it writes
// record the size printed.
void TestScan::aFilmPrintedSmallerIsReadAtItsSize_data()
{
    QTest::addColumn<int>("under"); // a Shot::Under
    QTest::newRow("on paper") << int(Shot::Paper);
    // Some targets hidden: the share's outline places the film, and those that show tell its size.
    QTest::newRow("clear film turned on a gingham tablecloth") << int(Shot::Gingham);
}

void TestScan::aFilmPrintedSmallerIsReadAtItsSize()
{
    QFETCH(int, under);
    Shot shot;
    shot.photoPixels = 4; // at 0.4 mm, so 3 at the 0.3 mm printed
    shot.turnDegrees = 12;
    shot.under = Shot::Under(under);
    const QString photo = takePhoto(printedPage(QStringLiteral("small")), PageDotsPerMm, shot, "small-photo");
    const Run run = runShares(folder.path(), {"scan", "--with", path("key.png"), photo, "-o", "small-secret.png", "--film-out", "small-film.png", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(QStringLiteral("the film was printed at 0.30 mm a pixel, not at the 0.4 mm that %1 records").arg(path("key.png"))),
             qPrintable(run.out));
    const ShareFile film = readShareFile(path("small-film.png"));
    QVERIFY(film.pixels == readShareFile(path("share2.png")).pixels);
    QVERIFY2(qAbs(film.pixelMm - 0.3) < 0.003, qPrintable(QString::number(film.pixelMm))); // measured to 1 %
    QVERIFY(monoOf(path("small-secret.png")) == monoOf(path("secret.png")));
}

void TestScan::anUncutPageGivesTheOtherFilm_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("with");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<int>("under"); // a Shot::Under
    QTest::newRow("with the key: share 2's film") << "uncut" << "key.png" << "share2.png" << "secret.png" << int(Shot::Paper);
    QTest::newRow("with share 2: the key's film") << "uncut" << "share2.png" << "key.png" << "secret.png" << int(Shot::Paper);
    // Clear film on a patterned table: its targets show in part, or not at all.
    QTest::newRow("on a gingham tablecloth, with the key: share 2's film") << "uncut" << "key.png" << "share2.png" << "secret.png" << int(Shot::Gingham);
    QTest::newRow("on grained wood, with share 2: the key's film") << "uncut" << "share2.png" << "key.png" << "secret.png" << int(Shot::Wood);
    QTest::newRow("a secret with grey corners") << "corners-uncut" << "key.png" << "corners-share2.png" << "corners-secret.png" << int(Shot::Paper);
}

// A page as print writes it, both films on it, photographed before it is
// cut: scan reads the film of the pair's other share, not the one given.
void TestScan::anUncutPageGivesTheOtherFilm()
{
    QFETCH(QString, page);
    QFETCH(QString, with);
    QFETCH(QString, printed);
    QFETCH(QString, secret);
    QFETCH(int, under);
    Shot shot;
    shot.turnDegrees = 7;
    shot.under = Shot::Under(under);
    const QString photo = takePhoto(printedPage(page), PageDotsPerMm, shot, "uncut-photo", QRectF(4, 4, 202, 289));
    const Run run = runShares(folder.path(), {"scan", "--with", path(with), photo, "-o", "uncut-secret.png", "--film-out", "uncut-film.png", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(readShareFile(path("uncut-film.png")).pixels == readShareFile(path(printed)).pixels);
    QVERIFY(monoOf(path("uncut-secret.png")) == monoOf(path(secret)));
}

QTEST_GUILESS_MAIN(TestScan)
#include "test_scan.moc"
