// SPDX-License-Identifier: GPL-3.0-or-later
// Calibration films and pixels in whole printer dots, as a printer sees
// them: the real velunor-shares writes them, and poppler's pdftocairo
// rasterises the PDF at 600 dpi. Cairo covers each dot by the share of it
// that ink covers, so that a pixel edge lying exactly between two dots
// leaves no grey dot at all, and one lying anywhere else does.
#include "calibration.h"
#include "sharescommand.h"

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

constexpr int Dpi = 600;
constexpr double DotsPerMm = Dpi / 25.4;

int dot(double mm)
{
    return int(std::floor(mm * DotsPerMm));
}

int grey(const QImage &page, int x, int y)
{
    return page.constScanLine(y)[x];
}

bool darkAt(const QImage &page, QPointF mm)
{
    return grey(page, dot(mm.x()), dot(mm.y())) < 128;
}

// The dots of a rectangle in millimetres, grown by `margin` on every side.
QRect dotsOf(const QRectF &mm, double margin)
{
    const QRectF grown = mm.adjusted(-margin, -margin, margin, margin);
    return QRect(QPoint(dot(grown.left()), dot(grown.top())), QPoint(dot(grown.right()), dot(grown.bottom())));
}

// Whether a dot or one of its eight neighbours has ink: a thin line that
// lies across the edge between two dots may darken either.
bool inkWithinADot(const QImage &page, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (grey(page, x + dx, y + dy) < 200)
                return true;
    return false;
}

// Black where either film is, sampled at the centre of share pixel (x, y)
// of the cell, as stacked films show it.
bool stackedDark(const QList<QImage> &films, const CalibrationCell &cell, int x, int y)
{
    const QPointF centre = cell.share.topLeft() + QPointF(x + 0.5, y + 0.5) * cell.pixelMm;
    return darkAt(films[0], centre) || darkAt(films[1], centre);
}

// The cell's side in share pixels.
int cellPixels(const CalibrationCell &cell)
{
    return int(std::lround(cell.share.width() / cell.pixelMm));
}

} // namespace

class TestCalibration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsAndColumnsSpanTheSizesToTry();
    void everyCellsPixelsLieAtTheirSize_data();
    void everyCellsPixelsLieAtTheirSize();
    void stackedFilmsShowEveryCellsDigit_data();
    void stackedFilmsShowEveryCellsDigit();
    void cellsWithTooMuchSpreadAreEmpty();
    void marksOfTheTwoFilmsCoincide_data();
    void marksOfTheTwoFilmsCoincide();
    void printerDpiPutsEveryPixelOnWholeDots_data();
    void printerDpiPutsEveryPixelOnWholeDots();
    void everyRowPrintsTheShareOnItsPaper_data();
    void everyRowPrintsTheShareOnItsPaper();
    void badCommandLinesAreRefused_data();
    void badCommandLinesAreRefused();

private:
    Run shares(const QStringList &arguments) { return runShares(folder.path(), arguments); }
    QList<QImage> rasterised(const QString &pdf, int pages = 2);
    QString pdfText(const QString &pdf);
    QString path(const QString &name) const { return folder.filePath(name); }
    QList<QImage> films(const QString &kind) { return kind == QLatin1String("mirrored") ? mirrored : plain; }

    QTemporaryDir folder;
    CalibrationGrid grid;
    QList<QImage> plain;    // films 1 and 2 from the PDF
    QList<QImage> mirrored; // from PNG pages with --mirror, film 2 turned back over
};

QList<QImage> TestCalibration::rasterised(const QString &pdf, int pages)
{
    const QString prefix = path(pdf + "-raster");
    QProcess pdftocairo;
    pdftocairo.start(QStringLiteral("pdftocairo"), {"-r", QString::number(Dpi), "-gray", "-png", "-l", QString::number(pages), path(pdf), prefix});
    if (!pdftocairo.waitForFinished(120000) || pdftocairo.exitCode() != 0)
        qFatal("pdftocairo failed on %s", qPrintable(pdf));
    QList<QImage> images;
    QImageReader::setAllocationLimit(0);
    for (int page = 1; page <= pages; ++page)
        images << QImage(prefix + QStringLiteral("-%1.png").arg(page)).convertToFormat(QImage::Format_Grayscale8);
    return images;
}

QString TestCalibration::pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path(pdf), "-"});
    if (!text.waitForFinished(30000))
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

void TestCalibration::initTestCase()
{
    QVERIFY(folder.isValid());
    QCOMPARE(shares({"calibrate", "-o", "calibration.pdf"}).status, 0);
    QCOMPARE(shares({"calibrate", "-o", "mirrored.png", "--mirror", "--dpi", QString::number(Dpi)}).status, 0);
    QCOMPARE(shares({"key", "-o", "key.png"}).status, 0);
    QCOMPARE(shares({"encode", "--key", "key.png", "--text", "Punkt für Punkt", "-o", "share2.png"}).status, 0);
    grid = calibrationGrid(QSize(400, 200), SheetOptions());
    plain = rasterised("calibration.pdf");
    QImageReader::setAllocationLimit(0);
    mirrored = {QImage(path("mirrored-1.png")).convertToFormat(QImage::Format_Grayscale8),
                QImage(path("mirrored-2.png")).convertToFormat(QImage::Format_Grayscale8).mirrored(true, false)};
    // A4 portrait, 4961 × 7016 dots; the PDF gives it in whole points.
    for (const QImage &page : plain + mirrored)
        QVERIFY(qAbs(page.width() - 4961) <= 3 && qAbs(page.height() - 7016) <= 3);
}

// At least six pixel sizes from 0.25 to 0.6 mm and five ink spreads from
// 0 to 0.08 mm, every pairing of them a cell.
void TestCalibration::rowsAndColumnsSpanTheSizesToTry()
{
    QList<double> pixels;
    QList<double> spreads;
    for (const CalibrationCell &cell : grid.cells) {
        if (cell.column == 0)
            pixels << cell.pixelMm;
        if (cell.row == 0)
            spreads << cell.inkSpreadMm;
    }
    QVERIFY(pixels.size() >= 4);
    QVERIFY(spreads.size() >= 5);
    QCOMPARE(grid.cells.size(), pixels.size() * spreads.size());
    QCOMPARE(pixels.first(), 0.25);
    QCOMPARE(spreads.first(), 0.0);
    QCOMPARE(spreads.last(), 0.08);
    QVERIFY(std::is_sorted(pixels.begin(), pixels.end()));
    QVERIFY(std::is_sorted(spreads.begin(), spreads.end()));
}

void TestCalibration::everyCellsPixelsLieAtTheirSize_data()
{
    QTest::addColumn<int>("film");
    QTest::newRow("film 1") << 0;
    QTest::newRow("film 2") << 1;
}

// Sampled at the centre of every share pixel, at the cell's pixel size,
// every 2 × 2 block shows one of the two diagonal pairs that shares are
// made of; and the cell's ink spans its pixels less the spread on each
// side to within a dot, which a pixel size 1 % off exceeds.
void TestCalibration::everyCellsPixelsLieAtTheirSize()
{
    QFETCH(int, film);
    const QImage &page = plain[film];
    int checked = 0;
    for (const CalibrationCell &cell : grid.cells) {
        if (cell.empty)
            continue;
        const int side = cellPixels(cell);
        QVERIFY(side % 2 == 0 && qAbs(side * cell.pixelMm - cell.share.width()) < 1e-9);
        const auto dark = [&](int x, int y) { return darkAt(page, cell.share.topLeft() + QPointF(x + 0.5, y + 0.5) * cell.pixelMm); };
        for (int y = 0; y < side; y += 2)
            for (int x = 0; x < side; x += 2) {
                const bool a = dark(x, y) && dark(x + 1, y + 1) && !dark(x + 1, y) && !dark(x, y + 1);
                const bool b = dark(x + 1, y) && dark(x, y + 1) && !dark(x, y) && !dark(x + 1, y + 1);
                QVERIFY2(a || b, qPrintable(QStringLiteral("cell %1 mm, %2 mm: block (%3, %4)")
                                                .arg(cell.pixelMm).arg(cell.inkSpreadMm).arg(x / 2).arg(y / 2)));
            }
        QRect ink;
        const QRect around = dotsOf(cell.share, 1);
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x = around.left(); x <= around.right(); ++x)
                if (grey(page, x, y) < 128)
                    ink |= QRect(x, y, 1, 1);
        const double expected = (cell.share.width() - 2 * cell.inkSpreadMm) * DotsPerMm;
        QVERIFY2(qAbs(ink.width() - expected) <= 1 && qAbs(ink.height() - expected) <= 1,
                 qPrintable(QStringLiteral("cell %1 mm, %2 mm: ink %3 × %4 dots, not %5")
                                .arg(cell.pixelMm).arg(cell.inkSpreadMm).arg(ink.width()).arg(ink.height()).arg(expected)));
        ++checked;
    }
    QVERIFY(checked >= 20);
}

void TestCalibration::stackedFilmsShowEveryCellsDigit_data()
{
    QTest::addColumn<QString>("films");
    QTest::newRow("PDF") << "plain";
    QTest::newRow("PNG, film 2 mirrored and turned back over") << "mirrored";
}

// Stacked, every block of the digit is all black and every other block
// half black, in every cell alike: each cell's film 2 is made from its
// own film 1's key share.
void TestCalibration::stackedFilmsShowEveryCellsDigit()
{
    QFETCH(QString, films);
    const QList<QImage> stack = this->films(films);
    QList<QPoint> digit; // the all-black blocks of the first cell
    for (const CalibrationCell &cell : grid.cells) {
        if (cell.empty)
            continue;
        const int blocks = cellPixels(cell) / 2;
        QList<QPoint> black;
        for (int by = 0; by < blocks; ++by)
            for (int bx = 0; bx < blocks; ++bx) {
                int count = 0;
                for (int d = 0; d < 4; ++d)
                    count += stackedDark(stack, cell, 2 * bx + d % 2, 2 * by + d / 2);
                QVERIFY2(count == 4 || count == 2, qPrintable(QStringLiteral("cell %1 mm, %2 mm: block (%3, %4) has %5 black")
                                                                  .arg(cell.pixelMm).arg(cell.inkSpreadMm).arg(bx).arg(by).arg(count)));
                if (count == 4)
                    black << QPoint(bx, by);
            }
        if (digit.isEmpty()) {
            digit = black;
            QVERIFY2(black.size() >= 20 && black.size() <= blocks * blocks / 2, qPrintable(QString::number(black.size())));
        }
        QCOMPARE(black, digit);
    }
}

// A cell whose spread is more than a quarter of its pixel has no ink on
// either film; every other cell has.
void TestCalibration::cellsWithTooMuchSpreadAreEmpty()
{
    int empty = 0;
    for (const CalibrationCell &cell : grid.cells) {
        const bool tooMuch = cell.inkSpreadMm > cell.pixelMm / 4;
        empty += tooMuch;
        for (const QImage &page : plain) {
            const QRect dots = dotsOf(cell.share, 0.5);
            int inked = 0;
            for (int y = dots.top(); y <= dots.bottom(); ++y)
                for (int x = dots.left(); x <= dots.right(); ++x)
                    inked += grey(page, x, y) < 250;
            QVERIFY2((inked == 0) == tooMuch, qPrintable(QStringLiteral("cell %1 mm, %2 mm: %3 dots inked")
                                                             .arg(cell.pixelMm).arg(cell.inkSpreadMm).arg(inked)));
        }
    }
    QVERIFY(empty >= 1);
}

void TestCalibration::marksOfTheTwoFilmsCoincide_data()
{
    QTest::addColumn<QString>("films");
    QTest::newRow("PDF") << "plain";
    QTest::newRow("PNG, film 2 mirrored and turned back over") << "mirrored";
}

// Around each corner of the grid (its edge lines and target) and along the
// scale bar, every inked dot of either film has ink within a dot of it on
// the other.
void TestCalibration::marksOfTheTwoFilmsCoincide()
{
    QFETCH(QString, films);
    const QList<QImage> pages = this->films(films);
    const QRectF &s = grid.layout.share;
    const QLineF &bar = grid.layout.scaleBar;
    QList<QRectF> regions;
    // Each corner's L of its edge lines and target, clear of the cells.
    for (const QPointF &corner : {s.topLeft(), s.topRight(), s.bottomRight(), s.bottomLeft()}) {
        const double ox = corner.x() == s.left() ? -1 : 1;
        const double oy = corner.y() == s.top() ? -1 : 1;
        regions << QRectF(corner + QPointF(-0.3 * ox, oy), corner + QPointF(15.5 * ox, 15.5 * oy)).normalized()
                << QRectF(corner + QPointF(ox, -0.3 * oy), corner + QPointF(15.5 * ox, 15.5 * oy)).normalized();
    }
    regions << QRectF(bar.x1() - 1, bar.y1() - 1, bar.length() + 2, 6);
    for (const QRectF &region : regions) {
        const QRect dots = dotsOf(region, 0);
        int inked = 0;
        int differing = 0;
        for (int y = dots.top(); y <= dots.bottom(); ++y)
            for (int x = dots.left(); x <= dots.right(); ++x) {
                inked += grey(pages[0], x, y) < 128;
                differing += (grey(pages[0], x, y) < 128 && !inkWithinADot(pages[1], x, y))
                           || (grey(pages[1], x, y) < 128 && !inkWithinADot(pages[0], x, y));
            }
        QVERIFY(inked > 300);
        QCOMPARE(differing, 0);
    }
}

void TestCalibration::printerDpiPutsEveryPixelOnWholeDots_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("label"); // the pixel size used, as the page says it
    QTest::addColumn<int>("dots");      // of a pixel: 0.4 mm are 9.45 dots at 600 dpi
    QTest::newRow("print") << QStringList{"print", "--key", "key.png", "--share2", "share2.png", "-o", "print-dots.pdf"}
                           << "Pixel 0.381 mm (9 dots at 600 dpi)" << 9;
    // 0.25 mm are 5.91 dots; 0.6 mm 14.17 dots.
    QTest::newRow("calibrate") << QStringList{"calibrate", "-o", "calibration-dots.pdf"} << "0.254 mm" << 0;
}

// At --printer-dpi 600, rasterised at 600 dpi: no dot of a share is grey,
// so every pixel edge lies between two dots, and along every pixel row the
// colour turns only a whole number of pixels' dots from the share's left
// edge. Each row of calibration cells has its own pixel size in dots; their
// cells without ink spread are the ones whose ink edges are pixel edges.
void TestCalibration::printerDpiPutsEveryPixelOnWholeDots()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, label);
    QFETCH(int, dots);
    QCOMPARE(shares(arguments + QStringList{"--printer-dpi", "600"}).status, 0);
    const QString pdf = arguments[arguments.indexOf("-o") + 1];
    const QImage page = rasterised(pdf, 1).constFirst();

    SheetOptions options;
    options.printerDpi = Dpi;
    QList<QPair<QRectF, int>> shares; // each share's place and its pixel in whole dots
    if (dots > 0) {
        shares.append({sheetLayout(400, 200, options).share, dots});
    } else {
        for (const CalibrationCell &cell : calibrationGrid(QSize(400, 200), options).cells)
            if (cell.inkSpreadMm == 0)
                shares.append({cell.share, int(std::lround(CalibrationPixelsMm[cell.row] * DotsPerMm))});
    }
    for (const auto &[share, pixelDots] : shares) {
        const QRect area = dotsOf(share, 1);
        const QPoint origin(int(std::lround(share.left() * DotsPerMm)), int(std::lround(share.top() * DotsPerMm)));
        int turns = 0;
        for (int y = area.top() + 1; y <= area.bottom(); ++y)
            for (int x = area.left() + 1; x <= area.right(); ++x) {
                const int g = grey(page, x, y);
                QVERIFY2(g == 0 || g == 255, qPrintable(QStringLiteral("dot (%1, %2) is grey %3").arg(x).arg(y).arg(g)));
                const bool across = g != grey(page, x - 1, y);
                const bool down = g != grey(page, x, y - 1);
                QVERIFY2((!across || (x - origin.x()) % pixelDots == 0) && (!down || (y - origin.y()) % pixelDots == 0),
                         qPrintable(QStringLiteral("dot (%1, %2) turns colour, but not a whole pixel of %3 dots from (%4, %5)")
                                        .arg(x).arg(y).arg(pixelDots).arg(origin.x()).arg(origin.y())));
                turns += across;
            }
        QVERIFY(turns > 100);
    }
    QVERIFY2(pdfText(pdf).contains(label), qPrintable(pdfText(pdf)));
}

void TestCalibration::everyRowPrintsTheShareOnItsPaper_data()
{
    QTest::addColumn<QString>("paper");
    QTest::newRow("A4") << "A4";
    QTest::newRow("Letter") << "Letter";
}

// The row headings, as the calibration sheet prints them, are each a pixel
// size at which print lays a 400 × 200 pair out on that paper; the next
// size to try, 0.05 mm larger, is not.
void TestCalibration::everyRowPrintsTheShareOnItsPaper()
{
    QFETCH(QString, paper);
    const QString pdf = QStringLiteral("calibration-%1.pdf").arg(paper);
    const Run run = shares({"calibrate", "--page", paper, "-o", pdf, "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(pdfText(pdf).contains(QStringLiteral("400 × 200 pixels on %1 at 0.25 to ").arg(paper)), qPrintable(pdfText(pdf)));
    QStringList rows;
    for (auto match = QRegularExpression("(0\\.\\d\\d) mm").globalMatch(pdfText(pdf)); match.hasNext();)
        if (const QString mm = match.next().captured(1); !rows.contains(mm) && mm.toDouble() >= 0.25)
            rows << mm;
    QVERIFY2(rows.size() >= 4, qPrintable(rows.join(' ')));
    const auto prints = [&](const QString &mm) {
        return shares({"print", "--key", "key.png", "--share2", "share2.png", "--pixel-mm", mm, "--page", paper, "-o", "row.pdf", "--force"}).status == 0;
    };
    for (const QString &mm : std::as_const(rows))
        QVERIFY2(prints(mm), qPrintable(mm));
    std::sort(rows.begin(), rows.end());
    QVERIFY2(!prints(QString::number(rows.last().toDouble() + 0.05)), qPrintable(rows.join(' ')));
}

void TestCalibration::badCommandLinesAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("existing"); // a file there before, which must stay as it was
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("absent"); // a file that must not be written
    const QStringList calibrate{"calibrate", "-o", "refused.pdf"};
    QTest::newRow("an existing output") << calibrate << "refused.pdf" << 1 << "refused.pdf: it exists" << QString();
    QTest::newRow("an existing second SVG page") << QStringList{"calibrate", "-o", "refused.svg"} << "refused-2.svg" << 1
                                                 << "refused-2.svg: it exists" << "refused-1.svg";
    QTest::newRow("an output of another kind") << QStringList{"calibrate", "-o", "refused.jpg"} << QString() << 2
                                               << "the output refused.jpg must end in .pdf, .svg or .png" << "refused.jpg";
    QTest::newRow("no output") << QStringList{"calibrate"} << QString() << 2 << "an output file is needed" << QString();
    QTest::newRow("a file name") << calibrate + QStringList{"key.png"} << QString() << 2 << "calibrate takes 0 file names" << "refused.pdf";
    QTest::newRow("paper too small for the share") << calibrate + QStringList{"--page", "A6"} << QString() << 2
                                                   << "a share of 400 × 200 pixels fits A6 with its marks at no pixel size from 0.25 mm" << "refused.pdf";
    QTest::newRow("paper too small for the grid") << calibrate + QStringList{"--page", "A5", "--size", "40x20"} << QString() << 2
                                                  << "the calibration grid of" << "refused.pdf";
    QTest::newRow("printer dpi not a whole number") << calibrate + QStringList{"--printer-dpi", "600.5"} << QString() << 2
                                                    << "--printer-dpi takes a whole number" << "refused.pdf";
    QTest::newRow("printer dpi not a number") << calibrate + QStringList{"--printer-dpi", "fine"} << QString() << 2
                                              << "--printer-dpi takes a number from 72 to 2400" << "refused.pdf";
    QTest::newRow("printer dpi 0") << calibrate + QStringList{"--printer-dpi", "0"} << QString() << 2
                                   << "--printer-dpi takes a number from 72 to 2400" << "refused.pdf";
    QTest::newRow("print: printer dpi too high") << QStringList{"print", "--text", "x", "-o", "refused.pdf", "--printer-dpi", "9600"}
                                                 << QString() << 2 << "--printer-dpi takes a number from 72 to 2400" << "refused.pdf";
}

// Refused with status 1 for a file and 2 for the command line, saying why,
// and nothing written.
void TestCalibration::badCommandLinesAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, existing);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, absent);
    if (!existing.isEmpty())
        writeBytes(path(existing), "made before");
    const Run run = shares(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains("velunor-shares: " + message), qPrintable(run.err));
    if (!existing.isEmpty())
        QCOMPARE(bytesOf(path(existing)), QByteArray("made before"));
    if (!absent.isEmpty())
        QVERIFY(!QFileInfo::exists(path(absent)));
    if (!existing.isEmpty())
        QFile::remove(path(existing));
}

QTEST_MAIN(TestCalibration)
#include "test_calibration.moc"
