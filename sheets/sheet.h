// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "pixelsize.h"

#include <QDate>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <stdexcept>

class QPainter;

// A print sheet: one page per share at true physical size, in millimetres
// from the paper's top-left corner. Both pages of a pair share one layout,
// so that their shares lie in the same place and the films, laid together
// by their registration targets, line up.

struct SheetOptions
{
    double pixelMm = DefaultPixelMm; // the side of a share pixel
    QPageSize page = QPageSize(QPageSize::A4);
    bool mirror = false;     // share 2's page mirrored, to be printed on film that is turned over
    double inkSpreadMm = 0;  // each black pixel drawn this much smaller on every side
};

// A share that cannot be printed as asked: a pixel size outside MinPixelMm
// to MaxPixelMm, too large for the page (the message names the largest
// pixel size that fits, or says that none does), or too much ink spread.
class SheetError : public std::runtime_error
{
public:
    explicit SheetError(const QString &why) : std::runtime_error(why.toStdString()) {}
};

// Below this pixel size a share pixel is fewer than four printer dots at
// 600 dpi, and toner spread fills the white pixels.
constexpr double SmallestCrispPixelMm = 0.17;

struct SheetLayout
{
    QPageSize paper;
    bool landscape = false;
    QSizeF page;          // the paper as it lies: portrait or landscape, as the share fits
    QRectF share;         // where the share lies
    QPointF targets[4];   // the centres of the registration targets, clockwise from the top left
    QLineF topVernier;    // the vernier's baseline above the share; its centre is the zero mark
    QLineF leftVernier;   // and left of it
    QLineF scaleBar;      // 100 mm long
    double pixelMm = 0;
    double inkSpreadMm = 0;
    bool mirror = false;

    // The paper, oriented, with no margins: the sheet is drawn on all of it.
    QPageLayout pageLayout() const;
};

// The layout of a share of widthPixels × heightPixels on the options' page.
// Throws SheetError when it cannot be printed so.
SheetLayout sheetLayout(int widthPixels, int heightPixels, const SheetOptions &options);

// How a page's film is used: the one that the others are laid on (its
// vernier ticks 1 mm apart and its labels above the share), or one laid on
// it (ticks 0.9 mm apart, labels under the scale bar, mirrored where the
// layout says so).
enum class SheetRole { Base, Overlay };

// One page: its share, its role and its title ("Bild 1 (key share)").
struct SheetPage
{
    MonoRaster share;
    SheetRole role = SheetRole::Base;
    QString title;
};

// What every page's labels say besides its title: never anything of the secret.
struct SheetLabels
{
    QString fingerprint; // the whole line, such as "Key fingerprint: 3f2a 9c01 77d4 e0b5"
    QDate date;
};

// Draws one page on a painter whose device shows the whole paper, with its
// origin at the paper's top-left corner: PDF, SVG, a picture or a printer
// alike. The painter's transform is set here.
void drawSheet(QPainter &painter, const SheetLayout &layout, const SheetPage &page, const SheetLabels &labels);

// The vernier's ticks: 21, 1 mm apart on the key share's page and 0.9 mm
// on share 2's, so that share 2 lying k tenths of a millimetre off makes
// the k-th pair on that side line up.
constexpr int VernierTicks = 21;
constexpr double KeyVernierPitchMm = 1.0;
constexpr double Share2VernierPitchMm = 0.9;
