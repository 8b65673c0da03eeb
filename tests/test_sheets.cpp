// SPDX-License-Identifier: GPL-3.0-or-later
// Print sheets as a printer sees them: the real velunor-shares writes them,
// poppler's pdftoppm rasterises the PDF at 254 dpi (10 dots a millimetre,
// so that a 0.4 mm share pixel is 4 × 4 dots), and Qt's SVG renderer draws
// the SVG at the same scale.
#include "sharefile.h"
#include "onefilmapage.h"
#include "sheet.h"

#include <QImage>
#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr double DotsPerMm = 10; // 254 dpi

// Whether the dot at the point, in millimetres, is dark.
bool darkAt(const QImage &page, QPointF mm)
{
    return qGray(page.pixel(int(mm.x() * DotsPerMm), int(mm.y() * DotsPerMm))) < 128;
}

// Whether a line passes through the point: a line 0.1 mm wide, one dot,
// may lie half on each of two dots, each then mid-grey.
bool inkNear(const QImage &page, QPointF mm)
{
    const QPoint at(int(mm.x() * DotsPerMm), int(mm.y() * DotsPerMm));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(page.pixel(at + QPoint(dx, dy))) < 200)
                return true;
    return false;
}

// Whether a dot or its neighbour to either side has ink: pdftoppm snaps a
// line that lies on the edge between two dots to one of them, and text a
// fraction of a dot apart darkens neighbouring dots.
bool inkWithinADot(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x - 1, y)) < 200 || qGray(page.pixel(x, y)) < 200 || qGray(page.pixel(x + 1, y)) < 200;
}

// Where a line of pixels or dots turns colour, dark(i) telling the colour
// of the i-th from 0 to count - 1: the i at which it differs from the one
// before, the line starting after a light one.
template<typename Dark>
QList<int> turns(int count, Dark dark)
{
    QList<int> found;
    bool before = false;
    for (int i = 0; i < count; ++i)
        if (dark(i) != before) {
            found << i;
            before = !before;
        }
    return found;
}

// The dots at which a page shows the edges between a share's pixel
// columns: edge i lies before column i, edges 0 and width are the share's
// sides. Along each pixel row's middle, the page turns colour as often as
// the share's row does and in that order, so that the k-th turn of one is
// the k-th of the other; each edge collects the dots of every row that
// turns there. Empty when a row does not turn as its share row does.
QList<QSet<int>> columnEdgeDots(const QImage &page, const MonoRaster &share, QRectF shareMm, double dotsPerMm)
{
    const double pixelMm = shareMm.width() / share.width();
    const int from = int((shareMm.left() - 1) * dotsPerMm);
    const int count = int((shareMm.width() + 2) * dotsPerMm);
    QList<QSet<int>> edges(share.width() + 1);
    for (int y = 0; y < share.height(); ++y) {
        const int row = int((shareMm.top() + (y + 0.5) * pixelMm) * dotsPerMm);
        const QList<int> pixelTurns = turns(share.width() + 1, [&](int x) { return x < share.width() && share.isBlack(x, y); });
        const QList<int> dotTurns = turns(count, [&](int x) { return qGray(page.pixel(from + x, row)) < 128; });
        if (dotTurns.size() != pixelTurns.size())
            return {};
        for (int k = 0; k < pixelTurns.size(); ++k)
            edges[pixelTurns[k]] << from + dotTurns[k];
    }
    return edges;
}

// A page written as PNG: at 600 dpi and more, larger than the share reader
// lets Qt allocate for one picture, a limit that holds for every reader.
QImage pngPage(const QString &file)
{
    QImageReader::setAllocationLimit(0);
    return QImage(file);
}

// The centres, in dots, of the dark runs along row y between x from and to.
QList<double> tickCentres(const QImage &page, int y, int from, int to)
{
    QList<double> centres;
    for (int x = from; x < to; ++x) {
        if (qGray(page.pixel(x, y)) >= 128)
            continue;
        const int start = x;
        while (x < to && qGray(page.pixel(x, y)) < 128)
            ++x;
        centres << (start + x - 1) / 2.0;
    }
    return centres;
}

// The runs of at least `least` rows of a page that are mostly ink: where
// shares lie, and not the lines across it.
QList<QPair<int, int>> shareBands(const QImage &page, int least)
{
    QList<QPair<int, int>> bands;
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
        if (dark < page.width() / 4)
            continue;
        if (!bands.isEmpty() && bands.last().second == y - 1)
            bands.last().second = y;
        else
            bands.append({y, y});
    }
    bands.removeIf([least](const QPair<int, int> &band) { return band.second - band.first + 1 < least; });
    return bands;
}

// The first and last column that is mostly ink in the rows from top to
// bottom: a share's, and not the verniers' ticks beside it.
QPair<int, int> shareColumns(const QImage &page, int top, int bottom)
{
    int left = page.width(), right = -1;
    for (int x = 0; x < page.width(); ++x) {
        int dark = 0;
        for (int y = top; y <= bottom; ++y)
            dark += qGray(page.pixel(x, y)) < 128;
        if (dark > (bottom - top) / 4) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

} // namespace

class TestSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageSizeIsTheOneAskedFor_data();
    void pageSizeIsTheOneAskedFor();
    void everySharePixelLiesInPlace_data();
    void everySharePixelLiesInPlace();
    void targetsAndScaleBarLieWhereLaidOut();
    void stackedPagesShowTheSecret();
    void vernierReadsAShiftOfThreeTenths();
    void mirroredPageTurnedOverEqualsThePlainOne();
    void inkSpreadShrinksEachBlackPixel();
    void turnedOverShare2LiesOnTheKeysDots_data();
    void turnedOverShare2LiesOnTheKeysDots();
    void mirroredPageKeepsItsLabelsReadable();
    void pairOnOnePageMeasuresAsOnTwo_data();
    void pairOnOnePageMeasuresAsOnTwo();
    void tooLargeNamesTheLargestPixelSizeThatFits_data();
    void tooLargeNamesTheLargestPixelSizeThatFits();
    void pixelSizeOutsideItsRangeIsRefused_data();
    void pixelSizeOutsideItsRangeIsRefused();

private:
    int shares(const QStringList &arguments);
    QList<QImage> rasterised(const QString &pdf);
    QImage svgPage(const QString &svg);
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    ShareFile key;
    ShareFile share2;
    SheetLayout layout;
    QList<QImage> plain; // the default sheets' two pages
};

int TestSheets::shares(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(VELUNOR_SHARES_BINARY), arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QList<QImage> TestSheets::rasterised(const QString &pdf)
{
    const QString prefix = path(pdf + "-raster");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", "254", "-gray", "-png", path(pdf), prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        qFatal("pdftoppm failed on %s", qPrintable(pdf));
    QList<QImage> pages;
    for (int page = 1; QFileInfo::exists(prefix + QStringLiteral("-%1.png").arg(page)); ++page)
        pages << QImage(prefix + QStringLiteral("-%1.png").arg(page)).convertToFormat(QImage::Format_RGB32);
    return pages;
}

QImage TestSheets::svgPage(const QString &svg)
{
    QSvgRenderer renderer(path(svg));
    QImage page(QSize(2100, 2970), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    renderer.render(&painter);
    return page;
}

void TestSheets::initTestCase()
{
    QVERIFY(folder.isValid());
    QCOMPARE(shares({"key", "-o", "key.png"}), 0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", "Kaffee wird zu Satz", "-o", "share2.png"}), 0);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", "sheets.pdf"}), 0);
    key = readShareFile(path("key.png"));
    share2 = readShareFile(path("share2.png"));
    layout = sheetLayout(400, 200, onePerPage());
    plain = rasterised("sheets.pdf");
    QCOMPARE(plain.size(), 2);
    // A4 portrait, 210 × 297 mm; pdftoppm rounds 2970.4 dots up.
    QCOMPARE(plain[0].width(), 2100);
    QVERIFY(qAbs(plain[0].height() - 2970) <= 1);
}

void TestSheets::pageSizeIsTheOneAskedFor_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("points"); // as pdfinfo gives them
    QTest::addColumn<QString>("pixelMm");
    // Qt writes the page's size in whole points.
    QTest::newRow("A4 by default") << QString() << "595 x 842 pts (A4)" << "0.4";
    QTest::newRow("Letter") << "Letter" << "612 x 792 pts (letter)" << "0.4";
    QTest::newRow("A3") << "a3" << "842 x 1191 pts (A3)" << "0.4";
    QTest::newRow("A4 landscape, to fit") << "A4" << "842 x 595 pts (A4)" << "0.44";
}

void TestSheets::pageSizeIsTheOneAskedFor()
{
    QFETCH(QString, page);
    QFETCH(QString, points);
    QFETCH(QString, pixelMm);
    const QString pdf = QStringLiteral("paper %1.pdf").arg(QTest::currentDataTag()); // a new file each row
    QStringList arguments{"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", pdf, "--pixel-mm", pixelMm};
    if (!page.isEmpty())
        arguments << "--page" << page;
    QCOMPARE(shares(arguments), 0);
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path(pdf)});
    QVERIFY(pdfinfo.waitForFinished());
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    QVERIFY2(info.contains(QRegularExpression("Pages: +2\\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + points), qPrintable(info));
}

void TestSheets::everySharePixelLiesInPlace_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("PDF") << "sheets.pdf";
    QTest::newRow("SVG") << "sheets.svg";
    QTest::newRow("PNG at 254 dpi") << "sheets.png";
}

// The centre of every share pixel has its colour, on both pages: the two
// shares lie in the same place, to well within a dot.
void TestSheets::everySharePixelLiesInPlace()
{
    QFETCH(QString, output);
    QList<QImage> pages;
    if (output.endsWith(".pdf")) {
        pages = plain;
    } else {
        QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", output, "--dpi", "254"}), 0);
        const QString base = output.left(output.size() - 4);
        for (const QString &page : {base + "-1" + output.right(4), base + "-2" + output.right(4)})
            pages << (output.endsWith(".svg") ? svgPage(page) : QImage(path(page)).convertToFormat(QImage::Format_RGB32));
        if (output.endsWith(".png"))
            QCOMPARE(QImage(path(base + "-1.png")).dotsPerMeterX(), 10000);
    }
    const MonoRaster *shares[] = {&key.pixels, &share2.pixels};
    for (int page = 0; page < 2; ++page)
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x) {
                const QPointF centre = layout.share.topLeft() + QPointF(x + 0.5, y + 0.5) * 0.4;
                if (darkAt(pages[page], centre) != shares[page]->isBlack(x, y))
                    QFAIL(qPrintable(QStringLiteral("page %1, share pixel (%2, %3)").arg(page + 1).arg(x).arg(y)));
            }
}

void TestSheets::targetsAndScaleBarLieWhereLaidOut()
{
    QCOMPARE(layout.share, QRectF(25, 54, 160, 80));
    for (const QImage &page : plain)
        for (const QPointF &target : layout.targets) {
            QVERIFY(inkNear(page, target)); // the cross
            QVERIFY(inkNear(page, target + QPointF(0, -3))); // the circle, 3 mm out
            QVERIFY(inkNear(page, target + QPointF(3, 3) / std::sqrt(2.0)));
            QVERIFY(!inkNear(page, target + QPointF(1.2, 1.2)));
        }
    // The bar's end ticks, 4 mm long, are 100 mm apart.
    const QList<double> ticks = tickCentres(plain[0], int((layout.scaleBar.y1() + 3) * DotsPerMm), 0, 2100);
    QCOMPARE(ticks.size(), 11);
    QVERIFY(qAbs(ticks.last() - ticks.first() - 1000) <= 1);
    QVERIFY(qAbs(ticks.first() - layout.scaleBar.x1() * DotsPerMm) <= 1);
}

// Black where either page is black: each message block fully black, every
// other block half black.
void TestSheets::stackedPagesShowTheSecret()
{
    QCOMPARE(shares({"reveal", "key.png", "share2.png", "-o", "secret.png"}), 0);
    const QImage message = QImage(path("secret.png")).convertToFormat(QImage::Format_RGB32);
    int textBlocks = 0;
    for (int by = 0; by < 100; ++by)
        for (int bx = 0; bx < 200; ++bx) {
            int black = 0;
            for (int d = 0; d < 4; ++d) {
                const QPointF centre = layout.share.topLeft() + QPointF(2 * bx + d % 2 + 0.5, 2 * by + d / 2 + 0.5) * 0.4;
                black += darkAt(plain[0], centre) || darkAt(plain[1], centre);
            }
            const bool text = message.pixel(bx, by) == 0xFF000000;
            QCOMPARE(black, text ? 4 : 2);
            textBlocks += text;
        }
    QVERIFY(textBlocks > 200);
}

// Share 2's film 0.3 mm to the right: of the top vernier's tick pairs, the
// third to the right lines up, and no other.
void TestSheets::vernierReadsAShiftOfThreeTenths()
{
    const QLineF base = layout.topVernier;
    const int from = int((base.center().x() - 12) * DotsPerMm);
    const int to = int((base.center().x() + 12) * DotsPerMm);
    const QList<double> keyTicks = tickCentres(plain[0], int((base.y1() - 1.5) * DotsPerMm), from, to);
    QList<double> share2Ticks = tickCentres(plain[1], int((base.y1() + 1.5) * DotsPerMm), from, to);
    QCOMPARE(keyTicks.size(), 21);
    QCOMPARE(share2Ticks.size(), 21);
    QList<int> lined;
    for (int i = 0; i < 21; ++i)
        if (qAbs(keyTicks[i] - (share2Ticks[i] + 3)) < 0.6)
            lined << i - 10;
    QCOMPARE(lined, QList<int>{3});
}

// Turned over, the mirrored page of share 2 is the plain one: the share,
// the targets, the edge lines, the verniers and the bar; only the text,
// which stays readable, is left out.
void TestSheets::mirroredPageTurnedOverEqualsThePlainOne()
{
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", "mirrored.pdf", "--mirror"}), 0);
    const QImage turned = rasterised("mirrored.pdf")[1].mirrored(true, false);
    const QRectF marks = layout.share.adjusted(-16, -15.5, 16, layout.scaleBar.y1() - layout.share.bottom() + 5);
    // Lines on the edge between two dots lie on the left one of one page and
    // the right one of the other: each dark dot of either page has ink
    // within a dot of it on the other.
    int differing = 0;
    for (int y = int(marks.top() * DotsPerMm); y < int(marks.bottom() * DotsPerMm); ++y)
        for (int x = int(marks.left() * DotsPerMm); x < int(marks.right() * DotsPerMm); ++x)
            differing += (qGray(turned.pixel(x, y)) < 128 && !inkWithinADot(plain[1], x, y))
                       || (qGray(plain[1].pixel(x, y)) < 128 && !inkWithinADot(turned, x, y));
    QCOMPARE(differing, 0);
}

// A black pixel alone in its row is 4 dots wide; with 0.1 mm of ink spread
// it is drawn 0.1 mm smaller on each side: 2 dots.
void TestSheets::inkSpreadShrinksEachBlackPixel()
{
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", "spread.pdf", "--ink-spread", "0.1"}), 0);
    const QImage spread = rasterised("spread.pdf")[0];
    int measured = 0;
    for (int y = 0; y < 200 && measured < 50; ++y)
        for (int x = 1; x < 399 && measured < 50; ++x) {
            if (!key.pixels.isBlack(x, y) || key.pixels.isBlack(x - 1, y) || key.pixels.isBlack(x + 1, y))
                continue;
            const QPointF cell = layout.share.topLeft() + QPointF(x, y + 0.5) * 0.4;
            const int row = int(cell.y() * DotsPerMm);
            const QList<double> plainRun = tickCentres(plain[0], row, int(cell.x() * DotsPerMm) - 1, int(cell.x() * DotsPerMm) + 5);
            int plainWidth = 0, spreadWidth = 0;
            for (int dx = -1; dx < 6; ++dx) {
                plainWidth += qGray(plain[0].pixel(int(cell.x() * DotsPerMm) + dx, row)) < 128;
                spreadWidth += qGray(spread.pixel(int(cell.x() * DotsPerMm) + dx, row)) < 128;
            }
            QCOMPARE(plainRun.size(), 1);
            QCOMPARE(plainWidth, 4);
            QCOMPARE(spreadWidth, 2);
            ++measured;
        }
    QCOMPARE(measured, 50);
}

void TestSheets::turnedOverShare2LiesOnTheKeysDots_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("203 dpi, a label printer's") << 203;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
    QTest::newRow("1200 dpi") << 1200;
}

// A mirrored PNG sheet, its share 2 page flipped back as a film is turned
// over: the key page has each edge between share pixel columns on the dot
// nearest to where it lies in millimetres, and share 2 has it on that very
// dot, every one of them.
void TestSheets::turnedOverShare2LiesOnTheKeysDots()
{
    QFETCH(int, dpi);
    const QString output = QStringLiteral("turned-%1.png").arg(dpi);
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "-o", output, "--mirror", "--dpi", QString::number(dpi)}), 0);
    const QString base = output.left(output.size() - 4);
    const QImage keyPage = pngPage(path(base + "-1.png"));
    const QImage turned = pngPage(path(base + "-2.png")).mirrored(true, false);
    QCOMPARE(turned.size(), keyPage.size());
    const double dotsPerMm = dpi / 25.4;
    const QList<QSet<int>> keyEdges = columnEdgeDots(keyPage, key.pixels, layout.share, dotsPerMm);
    const QList<QSet<int>> share2Edges = columnEdgeDots(turned, share2.pixels, layout.share, dotsPerMm);
    QCOMPARE(keyEdges.size(), 401);
    QCOMPARE(share2Edges.size(), 401);
    // The painter fills the dots whose centres lie inside a pixel, so an edge
    // lies within half a dot of its place; a sixty-fourth more for the
    // rasteriser's fixed point.
    constexpr double HalfADot = 0.5 + 1.0 / 64;
    for (int edge = 0; edge <= 400; ++edge) {
        const double at = (layout.share.left() + edge * 0.4) * dotsPerMm;
        QCOMPARE(keyEdges[edge].size(), 1);
        const int keyDot = *keyEdges[edge].begin();
        QVERIFY2(qAbs(keyDot - at) <= HalfADot, qPrintable(QStringLiteral("key page, edge %1 at dot %2, not %3").arg(edge).arg(keyDot).arg(at)));
        for (const int dot : share2Edges[edge])
            QVERIFY2(dot == keyDot, qPrintable(QStringLiteral("share 2, edge %1 at dot %2, not %3").arg(edge).arg(dot).arg(keyDot)));
    }
}

// Only the marks of a mirrored page are mirrored: its labels read as on a
// plain page, where a plain page has them.
void TestSheets::mirroredPageKeepsItsLabelsReadable()
{
    const QStringList print{"print", "--key", "key.png", "--share2", "share2.png", "--per-page", "1", "--only", "share2", "--dpi", "254"};
    QCOMPARE(shares(print + QStringList{"-o", "labels.png"}), 0);
    QCOMPARE(shares(print + QStringList{"-o", "labels-mirrored.png", "--mirror"}), 0);
    const QImage plainPage(path("labels.png"));
    const QImage mirroredPage(path("labels-mirrored.png"));
    // The title and the next two lines, from under the bar's caption to
    // above the line that only a mirrored page has.
    const int top = int((layout.scaleBar.y1() + 12) * DotsPerMm);
    const int bottom = int((layout.scaleBar.y1() + 29.5) * DotsPerMm);
    int inked = 0;
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 1; x < plainPage.width() - 1; ++x) {
            inked += qGray(plainPage.pixel(x, y)) < 128;
            differing += (qGray(mirroredPage.pixel(x, y)) < 128 && !inkWithinADot(plainPage, x, y))
                       || (qGray(plainPage.pixel(x, y)) < 128 && !inkWithinADot(mirroredPage, x, y));
        }
    QVERIFY(inked > 2000);
    QCOMPARE(differing, 0);
}

void TestSheets::pairOnOnePageMeasuresAsOnTwo_data()
{
    QTest::addColumn<int>("dpi"); // of the page and the printer
    QTest::addColumn<int>("pixelDots");
    QTest::addColumn<bool>("mirror");
    QTest::newRow("300 dpi, 4 dots a pixel") << 300 << 4 << false;
    QTest::newRow("600 dpi, 9 dots a pixel") << 600 << 9 << false;
    QTest::newRow("600 dpi, share 2 mirrored") << 600 << 9 << true;
}

// By default a pair of about 160 × 80 mm prints on one A4 page, one film
// below the other, and each film is as exact as on a page of its own:
// every share pixel on its whole dots, its corners' targets 10 mm out, and
// its own scale bar 100 mm long. Mirrored, only share 2's film is.
void TestSheets::pairOnOnePageMeasuresAsOnTwo()
{
    QFETCH(int, dpi);
    QFETCH(int, pixelDots);
    QFETCH(bool, mirror);
    const QString output = QStringLiteral("pair at %1%2.png").arg(dpi).arg(mirror ? " mirrored" : "");
    QStringList arguments{"print", "--key", "key.png", "--share2", "share2.png", "-o", output, "--dpi", QString::number(dpi),
                          "--printer-dpi", QString::number(dpi), "--pixel-mm", QString::number(pixelDots * 25.4 / dpi)};
    if (mirror)
        arguments << "--mirror";
    QCOMPARE(shares(arguments), 0);
    QVERIFY(!QFileInfo::exists(path(output.left(output.size() - 4) + "-2.png"))); // one page, one file
    const QImage page = pngPage(path(output)).convertToFormat(QImage::Format_RGB32);
    const double dotsPerMm = dpi / 25.4;
    QVERIFY(qAbs(page.width() - 210 * dotsPerMm) <= 1 && qAbs(page.height() - 297 * dotsPerMm) <= 1);

    const QList<QPair<int, int>> bands = shareBands(page, int(20 * dotsPerMm));
    QCOMPARE(bands.size(), 2);
    const MonoRaster *films[] = {&key.pixels, &share2.pixels};
    for (int film = 0; film < 2; ++film) {
        const auto [top, bottom] = bands[film];
        const auto [left, right] = shareColumns(page, top, bottom);
        // The share's outermost rows and columns hold ink, so its ink is its size in whole dots.
        QCOMPARE(bottom - top + 1, 200 * pixelDots);
        QCOMPARE(right - left + 1, 400 * pixelDots);
        const bool mirrored = mirror && film == 1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x) {
                const int column = mirrored ? 399 - x : x;
                const bool dark = qGray(page.pixel(left + column * pixelDots + pixelDots / 2, top + y * pixelDots + pixelDots / 2)) < 128;
                if (dark != films[film]->isBlack(x, y))
                    QFAIL(qPrintable(QStringLiteral("film %1, share pixel (%2, %3)").arg(film + 1).arg(x).arg(y)));
            }
        const auto ink = [&](QPointF mm) {
            const QPoint at(left + int(std::lround(mm.x() * dotsPerMm)), top + int(std::lround(mm.y() * dotsPerMm)));
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (qGray(page.pixel(at + QPoint(dx, dy))) < 200)
                        return true;
            return false;
        };
        const QSizeF shareMm = QSizeF(400, 200) * (pixelDots / dotsPerMm);
        for (const QPointF &corner : {QPointF(0, 0), QPointF(shareMm.width(), 0), QPointF(shareMm.width(), shareMm.height()), QPointF(0, shareMm.height())}) {
            const QPointF target = corner + QPointF(corner.x() > 0 ? 10 : -10, corner.y() > 0 ? 10 : -10);
            QVERIFY2(ink(target) && ink(target + QPointF(0, -3)) && !ink(target + QPointF(1.2, 1.2)),
                     qPrintable(QStringLiteral("film %1, target at (%2, %3) mm").arg(film + 1).arg(target.x()).arg(target.y())));
        }
        // The bar's eleven long ticks, 10 mm apart, on a row somewhere below the share.
        const auto evenlySpaced = [&](const QList<double> &found) {
            for (int i = 1; i < found.size(); ++i)
                if (qAbs(found[i] - found[i - 1] - 10 * dotsPerMm) > 2)
                    return false;
            return found.size() == 11;
        };
        QList<double> ticks;
        for (int y = bottom + 1; y < bottom + 30 * dotsPerMm && !evenlySpaced(ticks); ++y)
            ticks = tickCentres(page, y, left + pixelDots, right - pixelDots); // not the edge lines
        QVERIFY(evenlySpaced(ticks));
        QVERIFY2(qAbs(ticks.last() - ticks.first() - 100 * dotsPerMm) <= 1, qPrintable(QString::number(ticks.last() - ticks.first())));
    }
}

void TestSheets::tooLargeNamesTheLargestPixelSizeThatFits_data()
{
    QTest::addColumn<QPageSize>("page");
    QTest::addColumn<QSize>("share");
    QTest::addColumn<double>("pixelMm");
    QTest::addColumn<bool>("fitsAtSomeSize");
    QTest::newRow("A4 at 2 mm") << QPageSize(QPageSize::A4) << QSize(400, 200) << 2.0 << true;
    QTest::newRow("A5, portrait, as wide as it can be") << QPageSize(QPageSize::A5) << QSize(400, 200) << 0.4 << true;
    QTest::newRow("Letter, a tall share") << QPageSize(QPageSize::Letter) << QSize(150, 1300) << 0.4 << true;
    QTest::newRow("A3, a square share") << QPageSize(QPageSize::A3) << QSize(997, 997) << 1.0 << true;
    QTest::newRow("A7, narrower than the labels") << QPageSize(QPageSize::A7) << QSize(400, 200) << 0.4 << false;
    QTest::newRow("A6, no room below the labels") << QPageSize(QPageSize::A6) << QSize(1, 1) << 1.0 << false;
    QTest::newRow("A4, fits only below the smallest pixel") << QPageSize(QPageSize::A4) << QSize(4000, 4000) << 0.4 << false;
}

// A share too large for the paper is refused with the paper's name and a
// pixel size, in whole hundredths of a millimetre, at which it fits and
// above which it does not; or, where it fits at none that can be asked
// for, with no size at all.
void TestSheets::tooLargeNamesTheLargestPixelSizeThatFits()
{
    QFETCH(QPageSize, page);
    QFETCH(QSize, share);
    QFETCH(double, pixelMm);
    QFETCH(bool, fitsAtSomeSize);
    const auto fitsAt = [&](double mm) {
        SheetOptions options;
        options.page = page;
        options.pixelMm = mm;
        try {
            sheetLayout(share.width(), share.height(), options);
            return true;
        } catch (const SheetError &) {
            return false;
        }
    };
    SheetOptions options;
    options.page = page;
    options.pixelMm = pixelMm;
    QString message;
    try {
        sheetLayout(share.width(), share.height(), options);
    } catch (const SheetError &error) {
        message = QString::fromUtf8(error.what());
    }
    QVERIFY(message.contains(QStringLiteral(" on %1 ").arg(page.name())));
    const QRegularExpressionMatch named = QRegularExpression("the largest pixel size that fits is ([0-9.]+) mm$").match(message);
    QCOMPARE(named.hasMatch(), fitsAtSomeSize);
    if (!fitsAtSomeSize) {
        QVERIFY2(message.contains("does not fit on " + page.name() + " with its marks at any pixel size"), qPrintable(message));
        QVERIFY(!fitsAt(MinPixelMm));
        return;
    }
    const double largest = named.captured(1).toDouble();
    QCOMPARE(std::round(largest * 100) / 100, largest);
    QVERIFY2(fitsAt(largest), qPrintable(message));
    QVERIFY2(!fitsAt(largest + 0.01), qPrintable(message));
}

void TestSheets::pixelSizeOutsideItsRangeIsRefused_data()
{
    QTest::addColumn<double>("pixelMm");
    QTest::addColumn<bool>("refused");
    // A share of one pixel fits an A4 sheet at every size.
    QTest::newRow("none") << 0.0 << true;
    QTest::newRow("negative") << -0.4 << true;
    QTest::newRow("below the smallest") << 0.049 << true;
    QTest::newRow("the smallest") << MinPixelMm << false;
    QTest::newRow("the largest") << MaxPixelMm << false;
    QTest::newRow("above the largest") << 10.5 << true;
    QTest::newRow("not a number") << std::nan("") << true;
    QTest::newRow("infinite") << HUGE_VAL << true;
}

void TestSheets::pixelSizeOutsideItsRangeIsRefused()
{
    QFETCH(double, pixelMm);
    QFETCH(bool, refused);
    SheetOptions options;
    options.pixelMm = pixelMm;
    QString message;
    try {
        sheetLayout(1, 1, options);
    } catch (const SheetError &error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message.startsWith(QStringLiteral("the pixel size must be from ")), refused);
}

QTEST_MAIN(TestSheets)
#include "test_sheets.moc"
