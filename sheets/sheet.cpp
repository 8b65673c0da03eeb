// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet.h"

#include "decimals.h"
#include "fonts.h"
#include "monoraster.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double PageMarginMm = 8;      // what nearly every printer can print into
constexpr double LabelsMm = 46;         // from the labels' top to the share's top
constexpr double BelowShareMm = 56;     // from the share's bottom to the end of share 2's labels
constexpr double Share2LabelsBelowBarMm = 18; // share 2's labels lie under the bar, apart from the key's above
constexpr double BesideShareMm = 16;    // targets and the left vernier's numbers
constexpr double NarrowestContentMm = 130; // the scale bar and the labels' longest line
constexpr double TargetOffsetMm = 10;   // from a share corner to its target's centre, along each axis
constexpr double TargetRadiusMm = 3;
constexpr double CrossMm = 5;           // half the length of a target's cross
constexpr double EdgeLineFromMm = 2;    // the lines that extend the share's edges start this far out
constexpr double EdgeLineToMm = 13;
constexpr double VernierGapMm = 6;      // from the share's edge to the vernier's baseline
constexpr double TickMm = 2.5;
constexpr double ZeroTickMm = 4;
constexpr double ScaleBarMm = 100;
constexpr double ScaleBarBelowMm = 20;  // from the share's bottom to the bar
constexpr double FineLineMm = 0.1;
constexpr double TextMm = 2.8;          // the labels' character height
constexpr double TitleMm = 4.5;
constexpr double LinePitchMm = 5;

// Films one below the other on a page: each with the same marks around its
// share, its labels closer together, and its scale bar right under the
// share where the bar's caption fits between the corner marks.
constexpr double FilmMarksMm = 16;      // the targets' crosses and the verniers' numbers reach 15 mm from the share
constexpr double FilmLinePitchMm = 4.5;
constexpr double TitleCapMm = 3.5;      // how far a title reaches above its baseline
constexpr double DescentMm = 1;         // and a line below its baseline
constexpr double BarUnderShareMm = 5;
constexpr double BarAndCaptionMm = 10;  // from the bar to under its caption
constexpr double CutGapMm = 2;          // between two films' places, the cut line in its middle
constexpr int BaseLabelLines = FilmLabelLines + 2;    // and the two on the verniers
constexpr int OverlayLabelLines = FilmLabelLines + 1; // and the one that says it is mirrored

QSizeF oriented(const QSizeF &size, bool landscape)
{
    return landscape == (size.width() > size.height()) ? size : size.transposed();
}

constexpr double ToleranceMm = 1e-6; // sums of millimetres that should be equal may differ in the last bit

bool fits(const QSizeF &page, const QSizeF &content)
{
    return std::max(content.width() + 2 * BesideShareMm, NarrowestContentMm) + 2 * PageMarginMm <= page.width() + ToleranceMm
        && content.height() + LabelsMm + BelowShareMm + 2 * PageMarginMm <= page.height() + ToleranceMm;
}

bool fitsEitherWay(const QSizeF &paper, const QSizeF &content)
{
    return fits(paper, content) || fits(paper.transposed(), content);
}

// The largest pixel size, in whole hundredths of a millimetre, at which the
// share fits the paper in either orientation, tried by the same test that
// places it and rounded to the printer's dots as it would be, so that the
// size named is one that really fits; 0 when none from MinPixelMm does.
double largestPixelMm(const QSizeF &paper, int width, int height, int printerDpi)
{
    for (int hundredths = int(std::lround(MaxPixelMm * 100)); hundredths >= std::lround(MinPixelMm * 100); --hundredths)
        if (fitsEitherWay(paper, QSizeF(width, height) * wholeDotsMm(hundredths / 100.0, printerDpi)))
            return hundredths / 100.0;
    return 0;
}

// Why a share does not fit the paper, and the largest pixel size at which
// it would, if there is one.
QString tooLarge(int width, int height, const SheetOptions &options)
{
    const QString page = options.page.name();
    const double largest = largestPixelMm(options.page.size(QPageSize::Millimeter), width, height, options.printerDpi);
    if (largest == 0)
        return QCoreApplication::translate("sheet", "a share of %1 × %2 pixels does not fit on %3 with its marks at any pixel size "
                                                    "Velunor prints (%4 to %5 mm)")
            .arg(width)
            .arg(height)
            .arg(page)
            .arg(MinPixelMm)
            .arg(MaxPixelMm);
    return QCoreApplication::translate("sheet", "a share of %1 × %2 pixels at %3 mm does not fit on %4 with its marks; "
                                                "the largest pixel size that fits is %5 mm")
        .arg(width)
        .arg(height)
        .arg(options.pixelMm)
        .arg(page)
        .arg(largest);
}

// Text whose anchor follows the sheet's transform but whose letters stay
// readable on a mirrored page: drawn in device pixels at the mapped anchor,
// on its baseline, aligned left, centred or right of it.
void drawText(QPainter &painter, QPointF anchor, const QString &text, Qt::Alignment alignment, double heightMm,
              bool bold = false)
{
    const double dotsPerMm = painter.device()->logicalDpiX() / MmPerInch;
    const QPointF at = painter.transform().map(anchor);
    painter.save();
    painter.resetTransform();
    QFont font = verdana(std::max(1, int(std::lround(heightMm * dotsPerMm))));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    const double shift = alignment & Qt::AlignHCenter ? width / 2 : alignment & Qt::AlignRight ? width : 0;
    painter.drawText(QPointF(at.x() - shift, at.y()), text);
    painter.restore();
}

// The share's black pixels as squares: runs of them in a row merged into
// one rectangle, unless each pixel is drawn smaller by the ink spread.
void drawShare(QPainter &painter, const PlacedShare &placed)
{
    const MonoRaster &share = placed.pixels;
    const double p = placed.pixelMm;
    const double e = placed.inkSpreadMm;
    QVector<QRectF> squares;
    for (int y = 0; y < share.height(); ++y)
        for (int x = 0; x < share.width();) {
            if (!share.isBlack(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (e == 0 && end < share.width() && share.isBlack(end, y))
                ++end;
            squares.append(QRectF(placed.origin.x() + x * p + e, placed.origin.y() + y * p + e,
                                  (end - x) * p - 2 * e, p - 2 * e));
            x = end;
        }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(squares);
    painter.restore();
}

void drawTargetsAndEdges(QPainter &painter, const SheetLayout &layout)
{
    for (const QPointF &centre : layout.targets) {
        painter.drawEllipse(centre, TargetRadiusMm, TargetRadiusMm);
        painter.drawLine(centre - QPointF(CrossMm, 0), centre + QPointF(CrossMm, 0));
        painter.drawLine(centre - QPointF(0, CrossMm), centre + QPointF(0, CrossMm));
    }
    // Each corner's two edges, drawn on outward.
    const QRectF &s = layout.share;
    for (const double x : {s.left(), s.right()}) {
        painter.drawLine(QPointF(x, s.top() - EdgeLineFromMm), QPointF(x, s.top() - EdgeLineToMm));
        painter.drawLine(QPointF(x, s.bottom() + EdgeLineFromMm), QPointF(x, s.bottom() + EdgeLineToMm));
    }
    for (const double y : {s.top(), s.bottom()}) {
        painter.drawLine(QPointF(s.left() - EdgeLineFromMm, y), QPointF(s.left() - EdgeLineToMm, y));
        painter.drawLine(QPointF(s.right() + EdgeLineFromMm, y), QPointF(s.right() + EdgeLineToMm, y));
    }
}

// A vernier along `base`, whose centre is the zero mark: the base film's
// ticks on the outer side of the baseline, the others' on the inner side,
// so that laid together they meet at it. `outward` points away from the share.
void drawVernier(QPainter &painter, const QLineF &base, QPointF outward, SheetRole role)
{
    const QPointF along = (base.p2() - base.p1()) / base.length();
    const bool key = role == SheetRole::Base;
    const double pitch = key ? KeyVernierPitchMm : Share2VernierPitchMm;
    const QPointF side = key ? outward : -outward;
    for (int i = -VernierTicks / 2; i <= VernierTicks / 2; ++i) {
        const QPointF foot = base.center() + along * (i * pitch);
        painter.drawLine(foot, foot + side * (i == 0 ? ZeroTickMm : TickMm));
        if (key && i % 5 == 0) {
            // The offset that this tick pair reads, in millimetres.
            const QString mm = i == 0 ? QStringLiteral("0") : sheetDecimal(std::abs(i) / 10.0, 1);
            const bool vertical = std::abs(along.y()) > 0.5;
            const QPointF label = foot + outward * (ZeroTickMm + 1) + (vertical ? QPointF(0, TextMm / 3) : QPointF());
            drawText(painter, label, mm, vertical ? Qt::AlignRight : Qt::AlignHCenter, TextMm * 0.8);
        }
    }
}

void drawScaleBar(QPainter &painter, const QLineF &bar)
{
    painter.drawLine(bar);
    for (int mm = 0; mm <= ScaleBarMm; ++mm) {
        const double length = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
        const QPointF at = bar.p1() + QPointF(mm, 0);
        painter.drawLine(at, at + QPointF(0, length));
    }
    drawText(painter, bar.center() + QPointF(0, 9),
             QCoreApplication::translate("Sheet", "Print at 100 % (actual size, no fit to page). This bar must measure 100 mm."),
             Qt::AlignHCenter, TextMm);
}

// The base film's labels lie above the share and the others' under the
// scale bar, so that on stacked films they do not cover each other.
void drawLabels(QPainter &painter, const SheetLayout &layout, const SheetPage &page, const SheetLabels &labels)
{
    const bool key = page.role == SheetRole::Base;
    QStringList lines = page.lines + labels.lines;
    if (key)
        lines << QCoreApplication::translate("Sheet", "Lay the films together by the four targets. Where a vernier's tick pair lines up,")
              << QCoreApplication::translate("Sheet", "the film on top lies that many mm off to that side: move it back by that much.");
    else if (layout.mirror)
        lines << QCoreApplication::translate("Sheet", "MIRRORED: print on film, turn it over and lay printed side on printed side.");
    const double left = layout.share.center().x() - NarrowestContentMm / 2;
    double y = key ? layout.baseTitleY : layout.overlayTitleY;
    // Left-aligned lines start at the same place on a mirrored page.
    const auto anchor = [&](double x, double at) {
        const QPointF point(x, at);
        return key || !layout.mirror ? point : QPointF(layout.page.width() - x, at);
    };
    drawText(painter, anchor(left, y), page.title, Qt::AlignLeft, TitleMm, true);
    for (const QString &line : lines) {
        y += layout.linePitchMm;
        drawText(painter, anchor(left, y), line, Qt::AlignLeft, TextMm);
    }
}

// A page of text: its title at the top margin and its lines under it.
void drawTextPage(QPainter &painter, const SheetPage &page)
{
    double y = PageMarginMm + TitleMm;
    drawText(painter, QPointF(PageMarginMm, y), page.title, Qt::AlignLeft, TitleMm, true);
    y += LinePitchMm;
    for (const QString &line : page.lines) {
        y += LinePitchMm;
        drawText(painter, QPointF(PageMarginMm, y), line, Qt::AlignLeft, TextMm);
    }
}

void drawHeadings(QPainter &painter, const QList<SheetHeading> &headings)
{
    for (const SheetHeading &heading : headings)
        // The baseline lies about a third of the character height below the middle.
        drawText(painter, heading.centre + QPointF(0, TextMm / 3), heading.text, Qt::AlignHCenter, TextMm);
}

// A dashed line across the page between two films, where they are cut apart.
void drawCutLine(QPainter &painter, const SheetLayout &layout, double dotsPerMm, double y)
{
    painter.save();
    painter.scale(dotsPerMm, dotsPerMm);
    painter.setPen(QPen(Qt::black, FineLineMm, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(QPointF(PageMarginMm, y), QPointF(layout.page.width() - PageMarginMm, y));
    painter.restore();
}

// Where a mirrored page is mirrored, in the device's dots: about the
// device's own width, a whole number of its dots, and not the paper's width
// in millimetres, which falls between two dots: a pixel edge at x dots then
// lies at width - x, and turned over, back on the very dot where the base
// page has it. For a printer's dots, about the width less the part of a
// printer dot that it ends in, so that a printer's dot mirrors onto one.
double mirrorAxis(const QPaintDevice &device, int printerDpi)
{
    if (printerDpi == 0)
        return device.width();
    const double devicePerPrinterDot = device.logicalDpiX() / double(printerDpi);
    return std::floor(device.width() / devicePerPrinterDot) * devicePerPrinterDot;
}

// Places the share with its top `shareTop` from the paper's top, and its
// marks around it: the scale bar `barBelow` under it.
void placeMarks(SheetLayout &layout, const QSizeF &contentMm, double shareTop, double barBelow)
{
    // Centred across, so that a mirrored page turned over puts its share
    // where the other page has its own.
    const QPointF topLeft((layout.page.width() - contentMm.width()) / 2, shareTop);
    layout.share = QRectF(onDotGrid(topLeft, layout.printerDpi), contentMm);
    const QRectF &s = layout.share;
    const double t = TargetOffsetMm;
    layout.targets[0] = s.topLeft() + QPointF(-t, -t);
    layout.targets[1] = s.topRight() + QPointF(t, -t);
    layout.targets[2] = s.bottomRight() + QPointF(t, t);
    layout.targets[3] = s.bottomLeft() + QPointF(-t, t);
    layout.topVernier = QLineF(s.left(), s.top() - VernierGapMm, s.right(), s.top() - VernierGapMm);
    layout.leftVernier = QLineF(s.left() - VernierGapMm, s.top(), s.left() - VernierGapMm, s.bottom());
    const double barLeft = (layout.page.width() - ScaleBarMm) / 2;
    layout.scaleBar = QLineF(barLeft, s.bottom() + barBelow, barLeft + ScaleBarMm, s.bottom() + barBelow);
}

// The height of a film's place, from the top of the base film's labels
// to the bottom of the others', with an overlay raised by the difference.
struct FilmPlace
{
    double above;  // from the place's top to the share
    double barBelow;
    double height;
};

FilmPlace filmPlace(const QSizeF &contentMm)
{
    // The bar's caption is as long as the labels' longest line.
    const bool barUnderShare = contentMm.width() >= NarrowestContentMm + 2;
    const double barBelow = barUnderShare ? BarUnderShareMm : ScaleBarBelowMm;
    const double marksBelow = std::max(FilmMarksMm, barBelow + BarAndCaptionMm);
    const double above = FilmMarksMm + DescentMm / 2 + BaseLabelLines * FilmLinePitchMm + TitleCapMm;
    const double overlayBelow = marksBelow + DescentMm / 2 + TitleCapMm + OverlayLabelLines * FilmLinePitchMm + DescentMm;
    return {above, barBelow, std::max(above + contentMm.height() + marksBelow, FilmMarksMm + contentMm.height() + overlayBelow)};
}

// How many films of contentMm lie one below the other on a page.
int filmsBelowEachOther(const QSizeF &page, const QSizeF &contentMm)
{
    if (!fits(QSizeF(page.width(), std::numeric_limits<double>::max()), contentMm))
        return 0;
    return int((page.height() - 2 * PageMarginMm + CutGapMm + ToleranceMm) / (filmPlace(contentMm).height + CutGapMm));
}

// Lays films of contentMm out one below the other, on the paper turned as
// holds the most, at most `most` of them (0: no limit); false where no
// more than one fits.
bool layOutFilmsBelowEachOther(SheetLayout &layout, const QSizeF &contentMm, int most)
{
    const QSizeF paper = layout.paper.size(QPageSize::Millimeter);
    int films = 0;
    for (const bool landscape : {false, true}) {
        const int fitting = filmsBelowEachOther(oriented(paper, landscape), contentMm);
        if (fitting > films) {
            films = fitting;
            layout.page = oriented(paper, landscape);
            layout.landscape = landscape != (paper.width() > paper.height());
        }
    }
    if (films < 2)
        return false;
    const FilmPlace place = filmPlace(contentMm);
    placeMarks(layout, contentMm, PageMarginMm + place.above, place.barBelow);
    const auto dots = [&](double mm) { return onDotGrid(QPointF(0, mm), layout.printerDpi).y(); };
    layout.filmsPerPage = most > 0 ? std::min(films, most) : films;
    layout.filmPitchMm = dots(place.height + CutGapMm);
    layout.overlayRaiseMm = dots(place.above - FilmMarksMm);
    layout.linePitchMm = FilmLinePitchMm;
    layout.baseTitleY = layout.share.top() - FilmMarksMm - DescentMm / 2 - BaseLabelLines * FilmLinePitchMm;
    layout.overlayTitleY = layout.share.bottom() + std::max(FilmMarksMm, place.barBelow + BarAndCaptionMm) + DescentMm / 2 + TitleCapMm;
    return true;
}

} // namespace

double wholeDotsMm(double mm, int printerDpi)
{
    if (printerDpi == 0)
        return mm;
    const double dotMm = MmPerInch / printerDpi;
    return std::max(1.0, std::round(mm / dotMm)) * dotMm;
}

QPointF onDotGrid(QPointF mm, int printerDpi)
{
    if (printerDpi == 0)
        return mm;
    const double dotMm = MmPerInch / printerDpi;
    return QPointF(std::round(mm.x() / dotMm), std::round(mm.y() / dotMm)) * dotMm;
}

PlacedShare placedShare(const SheetLayout &layout, const MonoRaster &pixels)
{
    return {pixels, layout.share.topLeft(), layout.pixelMm, layout.inkSpreadMm};
}

QString paperName(const QPageSize &paper)
{
    // Qt gives some papers two names, such as Letter and ANSI A.
    return paper.name().section(QStringLiteral(" / "), 0, 0);
}

SheetLayout sheetLayout(int widthPixels, int heightPixels, const SheetOptions &options)
{
    // Written so that NaN fails too.
    if (!(options.pixelMm >= MinPixelMm && options.pixelMm <= MaxPixelMm))
        throw SheetError(QCoreApplication::translate("sheet", "the pixel size must be from %2 to %3 mm, not %1 mm")
                             .arg(messageDecimal(options.pixelMm), messageDecimal(MinPixelMm), messageDecimal(MaxPixelMm)));
    const double pixelMm = wholeDotsMm(options.pixelMm, options.printerDpi);
    if (options.inkSpreadMm < 0 || options.inkSpreadMm > MaxInkSpreadShare * pixelMm)
        throw SheetError(QCoreApplication::translate("sheet", "the ink spread must be from 0 to a quarter of a pixel (%2 mm), not %1 mm")
                             .arg(messageDecimal(options.inkSpreadMm), messageDecimal(MaxInkSpreadShare * pixelMm)));
    const QSizeF size = QSizeF(widthPixels, heightPixels) * pixelMm;
    if (!fitsEitherWay(options.page.size(QPageSize::Millimeter), size))
        throw SheetError(tooLarge(widthPixels, heightPixels, options));
    SheetLayout layout = sheetLayoutAround(size, options, QString());
    layout.pixelMm = pixelMm;
    layout.inkSpreadMm = options.inkSpreadMm;
    return layout;
}

SheetLayout sheetLayoutAround(const QSizeF &contentMm, const SheetOptions &options, const QString &what)
{
    const QSizeF paper = options.page.size(QPageSize::Millimeter);
    SheetLayout layout;
    layout.paper = options.page;
    layout.mirror = options.mirror;
    layout.printerDpi = options.printerDpi;
    if (options.perPage != 1 && layOutFilmsBelowEachOther(layout, contentMm, options.perPage))
        return layout;
    bool placed = false;
    for (const bool landscape : {false, true})
        if (!placed && fits(oriented(paper, landscape), contentMm)) {
            layout.page = oriented(paper, landscape);
            layout.landscape = landscape != (paper.width() > paper.height());
            placed = true;
        }
    if (!placed)
        throw SheetError(QCoreApplication::translate("sheet", "%1 of %2 × %3 mm does not fit on %4 with its marks")
                             .arg(what)
                             .arg(messageDecimal(contentMm.width(), 1))
                             .arg(messageDecimal(contentMm.height(), 1))
                             .arg(options.page.name()));
    placeMarks(layout, contentMm, PageMarginMm + LabelsMm, ScaleBarBelowMm);
    layout.baseTitleY = layout.share.top() - LabelsMm + TitleMm;
    layout.overlayTitleY = layout.scaleBar.y1() + Share2LabelsBelowBarMm;
    layout.linePitchMm = LinePitchMm;
    return layout;
}

int textPageLines(const SheetLayout &layout)
{
    return int((layout.page.height() - 2 * PageMarginMm - TitleMm) / LinePitchMm) - 1;
}

QPageLayout SheetLayout::pageLayout() const
{
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void drawSheet(QPainter &painter, const SheetLayout &layout, const SheetPage &page, const SheetLabels &labels, int place)
{
    const double dotsPerMm = painter.device()->logicalDpiX() / MmPerInch;
    painter.resetTransform();
    if (page.shares.isEmpty()) {
        painter.scale(dotsPerMm, dotsPerMm);
        painter.setRenderHint(QPainter::Antialiasing);
        drawTextPage(painter, page);
        return;
    }
    if (place > 0)
        drawCutLine(painter, layout, dotsPerMm, PageMarginMm + place * layout.filmPitchMm - CutGapMm / 2);
    if (layout.mirror && page.role == SheetRole::Overlay) {
        painter.translate(mirrorAxis(*painter.device(), layout.printerDpi), 0);
        painter.scale(-1, 1);
    }
    painter.scale(dotsPerMm, dotsPerMm);
    painter.translate(0, place * layout.filmPitchMm - (page.role == SheetRole::Overlay ? layout.overlayRaiseMm : 0));
    for (const PlacedShare &share : page.shares)
        drawShare(painter, share);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, FineLineMm, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    drawTargetsAndEdges(painter, layout);
    drawVernier(painter, layout.topVernier, QPointF(0, -1), page.role);
    drawVernier(painter, layout.leftVernier, QPointF(-1, 0), page.role);
    drawScaleBar(painter, layout.scaleBar);
    drawHeadings(painter, page.headings);
    drawLabels(painter, layout, page, labels);
}
