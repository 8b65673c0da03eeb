// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"

#include "decimals.h"
#include "keygenerator.h"
#include "messageraster.h"
#include "shareencoder.h"
#include "sheetfiles.h"

#include <QCoreApplication>
#include <algorithm>
#include <cassert>
#include <numeric>

namespace {

constexpr int CellPixels = 36;       // a cell's share is this many pixels square: 18 × 18 blocks
constexpr int DigitPixels = 13;      // the digit's character height in blocks, as fitText takes it
const QString Digit = QStringLiteral("8"); // closed loops that fill in, and bars that blur, where a cell prints badly
constexpr double CellGapMm = 3;      // between rows and columns of cells
constexpr double ColumnHeadingsMm = 12; // above the cells: the grid's caption and the columns' spreads
constexpr double RowHeadingsMm = 18; // left of the cells: the rows' pixel sizes
constexpr double CaptionMm = 3;      // from the grid's top to the middle of its caption
constexpr double SpreadsMm = 8.5;    // and to the middle of the columns' spreads

// The grid's size: each column as wide as the largest cell, each row as
// tall as its own cells.
QSizeF gridSize(const QList<double> &pixelsMm)
{
    const double columns = CalibrationSpreadsMm.size();
    const double rows = pixelsMm.size();
    const double largest = *std::max_element(pixelsMm.begin(), pixelsMm.end());
    const double heights = std::accumulate(pixelsMm.begin(), pixelsMm.end(), 0.0) * CellPixels;
    return {RowHeadingsMm + columns * largest * CellPixels + (columns - 1) * CellGapMm,
            ColumnHeadingsMm + heights + (rows - 1) * CellGapMm};
}

double columnCentre(const QRectF &grid, double columnWidth, int column)
{
    return grid.left() + RowHeadingsMm + (column + 0.5) * columnWidth + column * CellGapMm;
}

// "0.25 mm", at that many decimals.
QString millimetres(double mm, int decimals)
{
    return QStringLiteral("%1 mm").arg(sheetDecimal(mm, decimals));
}

QList<SheetHeading> headings(const CalibrationGrid &grid)
{
    const QRectF &s = grid.layout.share;
    // Pixel sizes in a printer's dots to the micrometre, as --pixel-mm takes them back.
    const int decimals = grid.layout.printerDpi == 0 ? 2 : 3;
    QList<SheetHeading> headings{{QPointF(s.center().x() + RowHeadingsMm / 2, s.top() + CaptionMm),
                                  QCoreApplication::translate("Sheet", "Rows: pixel size (--pixel-mm) · columns: ink spread (--ink-spread)")}};
    for (const CalibrationCell &cell : grid.cells) {
        if (cell.row == 0)
            headings.append({QPointF(cell.share.center().x(), s.top() + SpreadsMm), millimetres(cell.inkSpreadMm, 2)});
        if (cell.column == 0)
            headings.append({QPointF(s.left() + RowHeadingsMm / 2, cell.share.center().y()),
                             millimetres(cell.pixelMm, decimals)});
    }
    return headings;
}

// The digit, as large as the cell's message shows it whole.
MonoRaster digitMessage()
{
    const TextLayout layout = textLayout(QSize(CellPixels / 2, CellPixels / 2), DigitPixels);
    const FittedText digit = fitText(Digit, layout);
    assert(digit.whole);
    return textMessage(digit, layout);
}

SheetLabels labels(const CalibrationGrid &grid, const QSize &share, const QDate &date)
{
    const SheetLayout &layout = grid.layout;
    const QString pixels = layout.printerDpi == 0
                               ? QCoreApplication::translate("Sheet", "%1 × %2 pixels on %3 at %4 to %5 mm")
                                     .arg(share.width()).arg(share.height())
                                     .arg(paperName(layout.paper), sheetDecimal(grid.cells.constFirst().pixelMm, 2), sheetDecimal(grid.cells.constLast().pixelMm, 2))
                               : QCoreApplication::translate("Sheet", "%1 × %2 pixels on %3 in whole dots at %4 dpi")
                                     .arg(share.width()).arg(share.height()).arg(paperName(layout.paper)).arg(layout.printerDpi);
    return {{QCoreApplication::translate("Sheet", "Calibration · %1 · ink spread %2 to %3 mm · %4")
                 .arg(pixels)
                 .arg(sheetDecimal(CalibrationSpreadsMm.first(), 2), sheetDecimal(CalibrationSpreadsMm.last(), 2))
                 .arg(date.toString(Qt::ISODate)),
             QCoreApplication::translate("Sheet", "Stack the two films by the targets. Choose the cell where the secret is darkest"),
             QCoreApplication::translate("Sheet", "against the lightest grey, and use its values with --pixel-mm and --ink-spread.")}};
}

} // namespace

QList<double> printablePixelsMm(const QSize &share, const SheetOptions &options)
{
    QList<double> pixels;
    for (const double mm : CalibrationPixelsMm) {
        SheetOptions asked = options;
        asked.pixelMm = mm;
        asked.inkSpreadMm = 0;
        try {
            pixels << sheetLayout(share.width(), share.height(), asked).pixelMm;
        } catch (const SheetError &) {
            // The share does not fit the paper at this size, nor at any larger.
            break;
        }
    }
    return pixels;
}

CalibrationGrid calibrationGrid(const QSize &share, const SheetOptions &options)
{
    const QList<double> pixelsMm = printablePixelsMm(share, options);
    if (pixelsMm.isEmpty())
        throw SheetError(QCoreApplication::translate("calibration", "a share of %1 × %2 pixels fits %3 with its marks at no pixel size from %4 mm; "
                                                                    "choose larger paper or a smaller share")
                             .arg(share.width()).arg(share.height()).arg(paperName(options.page), messageDecimal(CalibrationPixelsMm.first())));
    CalibrationGrid grid{sheetLayoutAround(gridSize(pixelsMm), options, QCoreApplication::translate("calibration", "the calibration grid")), {}};
    const QRectF &s = grid.layout.share;
    const double columnWidth = *std::max_element(pixelsMm.begin(), pixelsMm.end()) * CellPixels;
    double top = s.top() + ColumnHeadingsMm;
    for (int row = 0; row < pixelsMm.size(); ++row) {
        const double side = pixelsMm[row] * CellPixels;
        for (int column = 0; column < CalibrationSpreadsMm.size(); ++column) {
            const double spread = CalibrationSpreadsMm[column];
            const QPointF origin(columnCentre(s, columnWidth, column) - side / 2, top);
            grid.cells.append({row, column, QRectF(onDotGrid(origin, options.printerDpi), QSizeF(side, side)), pixelsMm[row],
                               spread, spread > MaxInkSpreadShare * pixelsMm[row]});
        }
        top += side + CellGapMm;
    }
    return grid;
}

SheetSet calibrationSheets(const QSize &share, const SheetOptions &options, const QDate &date)
{
    const CalibrationGrid grid = calibrationGrid(share, options);
    const MonoRaster message = digitMessage();
    SheetPage film1{{}, SheetRole::Base, QCoreApplication::translate("Sheet", "Film 1 (calibration)"), headings(grid), {}};
    SheetPage film2{{}, SheetRole::Overlay, QCoreApplication::translate("Sheet", "Film 2 (calibration)"), {}, {}};
    for (const CalibrationCell &cell : grid.cells) {
        if (cell.empty)
            continue;
        const MonoRaster key = newKeyShare(CellPixels, CellPixels);
        film1.shares.append({key, cell.share.topLeft(), cell.pixelMm, cell.inkSpreadMm});
        film2.shares.append({encodeShare(key, message), cell.share.topLeft(), cell.pixelMm, cell.inkSpreadMm});
    }
    return {grid.layout, {film1, film2}, labels(grid, share, date)};
}
