// SPDX-License-Identifier: GPL-3.0-or-later
// Print sheets as a printer sees them: the real velunor-shares writes them,
// poppler's pdftoppm rasterises the PDF at 254 dpi (10 dots a millimetre,
// so that a 0.4 mm share pixel is 4 × 4 dots), and Qt's SVG renderer draws
// the SVG at the same scale.
#include "sharefile.h"
#include "sheet.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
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
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", "sheets.pdf"}), 0);
    key = readShareFile(path("key.png"));
    share2 = readShareFile(path("share2.png"));
    layout = sheetLayout(400, 200, SheetOptions());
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
    QStringList arguments{"print", "--key", "key.png", "--share2", "share2.png", "-o", "paper.pdf", "--pixel-mm", pixelMm};
    if (!page.isEmpty())
        arguments << "--page" << page;
    QCOMPARE(shares(arguments), 0);
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path("paper.pdf")});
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
        QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", output, "--dpi", "254"}), 0);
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
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", "mirrored.pdf", "--mirror"}), 0);
    const QImage turned = rasterised("mirrored.pdf")[1].mirrored(true, false);
    const QRectF marks = layout.share.adjusted(-16, -15.5, 16, layout.scaleBar.y1() - layout.share.bottom() + 5);
    // pdftoppm snaps a line that lies on the edge between two dots to one of
    // them, the left one on one page and the right one on the turned page:
    // each dark dot of either page has ink within a dot of it on the other.
    const auto inkWithinADot = [](const QImage &page, int x, int y) {
        return qGray(page.pixel(x - 1, y)) < 200 || qGray(page.pixel(x, y)) < 200 || qGray(page.pixel(x + 1, y)) < 200;
    };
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
    QCOMPARE(shares({"print", "--key", "key.png", "--share2", "share2.png", "-o", "spread.pdf", "--ink-spread", "0.1"}), 0);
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

QTEST_MAIN(TestSheets)
#include "test_sheets.moc"
