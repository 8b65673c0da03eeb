// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QSize>

struct SheetSet;

// Calibration films: a grid of small pairs, a row for each pixel size and a
// column for each ink spread, printed on two films that, stacked by their
// targets, show which pixel size and ink spread print the clearest secret.

// The rows' pixel sizes, those of these at which the share to be printed
// fits the paper, and the columns' ink spreads, in millimetres.
const QList<double> CalibrationPixelsMm = {0.25, 0.30, 0.35, 0.40, 0.45, 0.50, 0.55, 0.60};
const QList<double> CalibrationSpreadsMm = {0, 0.02, 0.04, 0.06, 0.08};

// One cell: where its share lies, its pixel size (in whole dots where the
// options name a printer's resolution) and its ink spread. A cell whose
// spread is more than a quarter of its pixel is empty.
struct CalibrationCell
{
    int row = 0;
    int column = 0;
    QRectF share;
    double pixelMm = 0;
    double inkSpreadMm = 0;
    bool empty = false;
};

// The grid's cells, row by row, and the sheets' layout around the grid and
// its headings.
struct CalibrationGrid
{
    SheetLayout layout;
    QList<CalibrationCell> cells;
};

// The pixel sizes of CalibrationPixelsMm at which a share of `share`
// pixels prints on the options' paper with its marks, in whole dots where
// the options name a printer's resolution; their pixel size and ink spread
// are not used.
QList<double> printablePixelsMm(const QSize &share, const SheetOptions &options);

// The grid of those pixel sizes on the options' paper. Throws SheetError
// where the share prints at none of them or the paper is too small for the
// grid.
CalibrationGrid calibrationGrid(const QSize &share, const SheetOptions &options);

// Films 1 and 2 of the grid, each cell a pair of its own from a fresh key
// share, hiding a bold digit; the headings and the instructions, which name
// the share's size and the paper, are on film 1, the film laid under.
// Throws SheetError as calibrationGrid does.
SheetSet calibrationSheets(const QSize &share, const SheetOptions &options, const QDate &date);
