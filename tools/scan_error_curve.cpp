// SPDX-License-Identifier: GPL-3.0-or-later
// How scan reads photos as they get worse: share 2's page is printed at
// 10 dots a millimetre, photographed by the phone model (photomodel.h),
// three photo pixels a share pixel unless the panel varies that, and read
// back as scan reads it, with the key share. Each point gives the share of
// blocks that scan calls broken, and the share read wrong that it does not
// call broken, which must stay 0; a photo that scan refuses is marked.
// Prints the table and draws docs/scan-error-curve.png from it.
// Run:   QT_QPA_PLATFORM=offscreen build/tools/scan_error_curve docs/scan-error-curve.png
#include "keygenerator.h"
#include "linebreaker.h"
#include "matimage.h"
#include "messageraster.h"
#include "monoraster.h"
#include "photomodel.h"
#include "scan.h"
#include "shareencoder.h"
#include "sheetfiles.h"

#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <functional>
#include <opencv2/imgcodecs.hpp>

namespace {

// Print and photo share this scale: printedPage sizes its picture by it and read hands it to
// photograph, so both turn millimetres into the same dots.
constexpr double PageDotsPerMm = 10;
// The plot: panels in a grid, each this size in pixels, with this margin.
constexpr int PanelWidth = 420, PanelHeight = 300, Margin = 56, Columns = 3;

// One panel: what it varies, over which values, and how a shot takes each.
struct Panel
{
    QString title;
    QString xLabel;
    // In ascending order and with at least two different values: drawPanel spans its axis from the
    // first to the last and divides by their difference.
    QVector<double> xs;
    // Called on a fresh Shot for each point, so it has to set everything its panel needs besides
    // the defaults, and nothing carries over from the point before.
    std::function<void(Shot &, double)> set;
};

// What scan made of one photo.
struct Point
{
    bool refused = false;
    // A fraction from 0 to 1; the table and the plot multiply it by 100.
    double broken = 0; // share of the blocks
    double wrong = 0;  // share of the blocks read wrong and not called broken
};

const QVector<Panel> &panels()
{
    // Built on the first call and kept until the program ends, so the references that main takes
    // to single panels stay valid.
    static const QVector<Panel> all = {
        {QStringLiteral("Blur, Gaussian"), QStringLiteral("σ, share pixels"), {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8},
         [](Shot &shot, double x) { shot.blurPixels = x; }},
        {QStringLiteral("Defocus, a disc"), QStringLiteral("radius, share pixels"), {0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2},
         [](Shot &shot, double x) { shot.discPixels = x; }},
        {QStringLiteral("JPEG, at blur σ 0.4"), QStringLiteral("quality"), {10, 20, 30, 40, 50, 70, 90},
         [](Shot &shot, double x) { shot.blurPixels = 0.4; shot.jpegQuality = int(x); }},
        {QStringLiteral("Curl of an A4 sheet's sides"), QStringLiteral("lift, mm"), {0, 1, 2, 3, 4, 5, 6},
         [](Shot &shot, double x) { shot.curlMm = x; }},
        {QStringLiteral("Lens distortion"), QStringLiteral("k1 (r in focal lengths)"), {-0.3, -0.25, -0.2, -0.15, -0.1, -0.05, 0, 0.05, 0.1, 0.15},
         [](Shot &shot, double x) { shot.k1 = x; }},
        {QStringLiteral("Tilt"), QStringLiteral("degrees"), {0, 10, 20, 30, 40, 50, 60},
         [](Shot &shot, double x) { shot.tiltDegrees = x; }},
        {QStringLiteral("Photo pixels a share pixel"), QStringLiteral("pixels"), {1.8, 2, 2.25, 2.5, 3, 3.5, 4, 5},
         [](Shot &shot, double x) { shot.photoPixels = x; }},
        {QStringLiteral("Exposure"), QStringLiteral("light let in, 1 = paper white"), {0.25, 0.5, 0.75, 1, 1.25, 1.5, 2},
         [](Shot &shot, double x) { shot.exposure = x; }},
        {QStringLiteral("Clear film turned on a gingham cloth"), QStringLiteral("degrees"), {0, 10, 20, 30, 40, 45},
         [](Shot &shot, double x) { shot.under = Shot::Gingham; shot.turnDegrees = x; }},
        {QStringLiteral("Clear film tilted on grained wood"), QStringLiteral("degrees"), {0, 10, 20, 30, 40, 50},
         [](Shot &shot, double x) { shot.under = Shot::Wood; shot.tiltDegrees = x; }},
        {QStringLiteral("A phone's all at once: Bayer, sharpened, JPEG"), QStringLiteral("blur σ, with curl 3 mm, k1 −0.08, tilt 20°"),
         {0, 0.1, 0.2, 0.3, 0.4, 0.5},
         [](Shot &shot, double x) {
             // These stay fixed over the whole panel, and only the blur follows x.
             shot.curlMm = 3; shot.k1 = -0.08; shot.tiltDegrees = 20; shot.noise = 6; shot.bayer = true; shot.sharpen = 1; shot.jpegQuality = 80;
             shot.blurPixels = x;
         }},
    };
    return all;
}

// Share 2's page as print draws it, a film on its own page.
cv::Mat printedPage(const MonoRaster &key, const MonoRaster &share2, SheetLayout &layout)
{
    SheetOptions options;
    options.perPage = 1;
    const SheetSet sheets = pairSheets(key, share2, options, QDate(2026, 1, 1));
    layout = sheets.layout;
    // The size in dots is cut to whole numbers: a page 210 mm wide would give 2100 dots.
    QImage page(QSize(int(layout.page.width() * PageDotsPerMm), int(layout.page.height() * PageDotsPerMm)), QImage::Format_Grayscale8);
    // Qt counts dots a metre, so 10 a millimetre become 10000. Set before the painter opens, so
    // that it takes its resolution from the page and not from the screen.
    page.setDotsPerMeterX(int(PageDotsPerMm * 1000));
    page.setDotsPerMeterY(int(PageDotsPerMm * 1000));
    page.fill(Qt::white);
    QPainter painter(&page);
    drawSheet(painter, layout, sheets.pages[1], sheets.labels);
    painter.end();
    return greyMat(page);
}

// Takes one photo and scores it. share2 serves only as the truth to compare with: scanShare gets
// the key and the layout, but never the share it should find.
Point read(const cv::Mat &page, const SheetLayout &layout, const MonoRaster &key, const MonoRaster &share2, const Shot &shot)
{
    // In millimetres on the page. The margin is 40 mm on each side, so the share stays in the
    // middle of the frame, where the camera looks, and some of its surroundings are in the photo
    // too.
    const QRectF frame = layout.share.adjusted(-40, -40, 40, 40);
    cv::Mat photo = photograph(page, PageDotsPerMm, shot, frame, layout.pixelMm);
    // The round trip through JPEG happens in memory, after the photo is complete, so its losses
    // come on top of all others. At quality 0 the photo stays as it is.
    if (shot.jpegQuality > 0) {
        std::vector<uchar> jpeg;
        cv::imencode(".jpg", photo, jpeg, {cv::IMWRITE_JPEG_QUALITY, shot.jpegQuality});
        photo = cv::imdecode(jpeg, cv::IMREAD_GRAYSCALE);
    }
    // Only the scan is guarded: an exception while the photo is made or coded is not counted as a
    // refusal but ends the program.
    try {
        const ScanResult result = scanShare(photo, key, FilmGrid::Blocks, layout, SheetRole::Overlay);
        const int blocks = result.blocks;
        int wrong = 0; // read wrong and not called broken
        // One sureness value stands for one block of 2 × 2 pixels, and the block's top left pixel
        // is compared: block (3, 1) looks at pixel (6, 2). A block exactly at LeastSureness still
        // counts as sure.
        for (int y = 0; y < result.sureness.rows; ++y)
            for (int x = 0; x < result.sureness.cols; ++x)
                wrong += result.sureness.at<float>(y, x) >= LeastSureness && result.share.isBlack(2 * x, 2 * y) != share2.isBlack(2 * x, 2 * y);
        // The conversion to double keeps the division from cutting to 0: 5 blocks of 20000 give
        // 0.00025, printed as 0.025 %.
        return {false, double(result.brokenBlocks) / blocks, double(wrong) / blocks};
    } catch (const std::exception &) {
        // The numbers only fill the fields, since both the table and the plot look at refused
        // first.
        return {true, 1, 0};
    }
}

// Draws one panel into its cell of the grid; points must hold one entry for each of the panel's
// xs, in the same order.
void drawPanel(QPainter &painter, const QRect &area, const Panel &panel, const QVector<Point> &points)
{
    // A cell of 420 × 300 pixels leaves a plot of 350 × 216, with the wider margins at the left
    // and below for the labels.
    const QRectF plot = area.adjusted(Margin, Margin / 2, -Margin / 4, -Margin);
    const double top = 10; // per cent: scan refuses above it
    const QVector<double> &xs = panel.xs;
    // Maps a value and a percentage to pixels. The picture's y grows downwards, hence the
    // subtraction from the bottom: 5 % lies halfway up, and 25 % is held at the top edge.
    const auto at = [&](double x, double percent) {
        return QPointF(plot.left() + (x - xs.first()) / (xs.last() - xs.first()) * plot.width(),
                       plot.bottom() - std::min(percent, top) / top * plot.height());
    };
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    for (const double x : xs)
        painter.drawText(QRectF(at(x, 0) - QPointF(30, -4), QSizeF(60, 20)), Qt::AlignHCenter | Qt::AlignTop, QString::number(x));
    for (int y = 0; y <= top; y += 2)
        painter.drawText(QRectF(at(xs.first(), y) - QPointF(44, 10), QSizeF(40, 20)), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(y));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 20), Qt::AlignHCenter, panel.xLabel);
    painter.drawText(QRectF(plot.left(), area.top(), plot.width(), Margin / 2), Qt::AlignCenter, panel.title);
    // Refused points join neither line, so a line runs straight on between the accepted points on
    // both sides of a gap.
    QPolygonF broken, wrong;
    for (int i = 0; i < xs.size(); ++i) {
        if (points[i].refused) {
            painter.setPen(QPen(Qt::black, 2));
            // Moved 8 pixels down, so that the cross, 5 pixels to each side, lies wholly inside
            // the plot.
            const QPointF mark = at(xs[i], top) + QPointF(0, 8);
            painter.drawLine(mark + QPointF(-5, -5), mark + QPointF(5, 5));
            painter.drawLine(mark + QPointF(-5, 5), mark + QPointF(5, -5));
            continue;
        }
        broken << at(xs[i], 100 * points[i].broken);
        wrong << at(xs[i], 100 * points[i].wrong);
    }
    painter.setPen(QPen(QColor(200, 40, 40), 2));
    painter.drawPolyline(broken);
    for (const QPointF &point : broken)
        painter.drawEllipse(point, 3, 3);
    painter.setPen(QPen(QColor(30, 80, 200), 2, Qt::DashLine));
    painter.drawPolyline(wrong);
}

} // namespace

// Returns 2 for a wrong call, 1 if the plot cannot be saved, else 0.
int main(int argc, char *argv[])
{
    // Needed before any text is drawn, as Qt's fonts depend on it.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scan_error_curve PLOT.png\n");
        return 2;
    }
    // One key and one share 2 serve all panels, so within a run the points differ by their shots
    // alone. The key's 400 × 200 pixels make 200 × 100 blocks.
    const MonoRaster key = newKeyShare(400, 200);
    const MonoRaster share2 = encodeShare(key, messageRaster(displayLines(QStringLiteral("Treffen um 9 am Tor"), messageFont(), MemoTextWidth)));
    // Filled by printedPage, which must run before the first read.
    SheetLayout layout;
    const cv::Mat page = printedPage(key, share2, layout);

    // Rounded up, so that a last row only partly filled still gets its space: 11 panels in 3
    // columns take (11 + 2) / 3 = 4 rows.
    const int rows = int((panels().size() + Columns - 1) / Columns);
    QImage plot(Columns * PanelWidth, rows * PanelHeight + 30, QImage::Format_RGB32);
    plot.fill(Qt::white);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < panels().size(); ++index) {
        const Panel &panel = panels()[index];
        std::printf("%s (%s)\n%12s %10s %10s\n", qPrintable(panel.title), qPrintable(panel.xLabel), "x", "broken %", "wrong %");
        QVector<Point> points;
        for (const double x : panel.xs) {
            Shot shot;
            panel.set(shot, x);
            points << read(page, layout, key, share2, shot);
            if (points.last().refused)
                std::printf("%12g %21s\n", x, "refused");
            else
                std::printf("%12g %10.3f %10.3f\n", x, 100 * points.last().broken, 100 * points.last().wrong);
            // Shows each row as soon as it is known, even when the output goes to a pipe or a
            // file.
            std::fflush(stdout);
        }
        // Fills the grid row by row: index 4 goes to column 1, row 1, at pixel (420, 300).
        drawPanel(painter, QRect((index % Columns) * PanelWidth, (index / Columns) * PanelHeight, PanelWidth, PanelHeight), panel, points);
    }
    painter.setPen(Qt::black);
    // The legend takes the 30 pixels added below the last row.
    painter.drawText(QRectF(0, rows * PanelHeight, plot.width(), 30), Qt::AlignCenter,
                     QStringLiteral("red: blocks scan calls broken · blue, dashed: blocks read wrong that it does not call broken · ×: the photo is refused"));
    painter.end();
    return plot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
