// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "pixelsize.h"

#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QPainter;

// A print sheet: films at true physical size, in millimetres from the
// paper's top-left corner, each film a share with its own registration
// targets, verniers, scale bar and labels. Either one film a page, all the
// films of a set in the same place, or as many films as fit one below the
// other, with a cut line between them.

struct SheetOptions
{
    double pixelMm = DefaultPixelMm; // the side of a share pixel
    QPageSize page = QPageSize(QPageSize::A4);
    bool mirror = false;     // share 2's page mirrored, to be printed on film that is turned over
    double inkSpreadMm = 0;  // each black pixel drawn this much smaller on every side
    int printerDpi = 0;      // where not 0, each pixel a whole number of this printer's dots
    int perPage = 0;         // the most films on a page; 0: as many as fit
};

// The most ink spread that a black pixel may be drawn smaller by, as a
// share of the pixel's side.
constexpr double MaxInkSpreadShare = 0.25;

// At the printer's resolution, a whole number of dots from the paper's
// top-left corner: the pixel size rounded to the nearest whole number of
// dots, at least one, and a place rounded to the nearest dot. Without a
// resolution (0) both are left as they are.
double wholeDotsMm(double mm, int printerDpi);
QPointF onDotGrid(QPointF mm, int printerDpi);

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

// The paper's name as people say it: "A4", "Letter".
QString paperName(const QPageSize &paper);

struct SheetLayout
{
    QPageSize paper;
    bool landscape = false;
    QSizeF page;          // the paper as it lies: portrait or landscape, as the share fits
    QRectF share;         // where the share, or the calibration grid, lies
    QPointF targets[4];   // the centres of the registration targets, clockwise from the top left
    QLineF topVernier;    // the vernier's baseline above the share; its centre is the zero mark
    QLineF leftVernier;   // and left of it
    QLineF scaleBar;      // 100 mm long
    double pixelMm = 0;   // the share's, as drawn
    double inkSpreadMm = 0;
    bool mirror = false;
    int printerDpi = 0;   // whose dots every share pixel is a whole number of; 0 where none
    // Films one below the other: each next one filmPitchMm lower on the
    // page, and a film laid on another overlayRaiseMm higher than the
    // share above, since its labels lie under it and the base film's above.
    int filmsPerPage = 1;
    double filmPitchMm = 0;
    double overlayRaiseMm = 0;
    double baseTitleY = 0;    // the baselines of the titles of the base film and of the others
    double overlayTitleY = 0;
    double linePitchMm = 0;   // of the labels' lines

    // The paper, oriented, with no margins: the sheet is drawn on all of it.
    QPageLayout pageLayout() const;
};

// The layout of a share of widthPixels × heightPixels on the options' page,
// at the options' pixel size or, with a printer's resolution, at that size
// in whole dots. Throws SheetError when it cannot be printed so.
SheetLayout sheetLayout(int widthPixels, int heightPixels, const SheetOptions &options);

// The marks laid out around content of contentMm, such as a grid of
// shares, on the options' page; its pixel size and ink spread are left 0.
// Where two films or more fit a page and the options allow it, they lie
// one below the other, their labels closer. Throws SheetError, naming
// `what`, when it does not fit the paper.
SheetLayout sheetLayoutAround(const QSizeF &contentMm, const SheetOptions &options, const QString &what);

// How a page's film is used: the one that the others are laid on (its
// vernier ticks 1 mm apart and its labels above the share), or one laid on
// it (ticks 0.9 mm apart, labels under the scale bar, mirrored where the
// layout says so).
enum class SheetRole { Base, Overlay };

// A share as a page shows it: its pixels from `origin`, in millimetres from
// the paper's top-left corner, each pixelMm square, and each black one drawn
// inkSpreadMm smaller on every side.
struct PlacedShare
{
    MonoRaster pixels;
    QPointF origin;
    double pixelMm = 0;
    double inkSpreadMm = 0;
};

// The share that fills the layout's share rectangle.
PlacedShare placedShare(const SheetLayout &layout, const MonoRaster &pixels);

// A heading: one line of plain text centred on a point, in millimetres.
struct SheetHeading
{
    QPointF centre;
    QString text;
};

// One film: its shares (the one that fills the layout's share rectangle,
// or the cells of a grid), its role, its title ("Bild 1 (key share)"), the
// headings beside its shares and its own label lines, which come before
// the set's, such as the name of the student whose film it is. A page with
// no shares is a page of text: its title and its lines, and no marks. A
// film's labels are its title and at most FilmLabelLines lines of its own
// and the set's; the drawing adds how to read the verniers or that the
// film is mirrored.
struct SheetPage
{
    QList<PlacedShare> shares;
    SheetRole role = SheetRole::Base;
    QString title;
    QList<SheetHeading> headings;
    QStringList lines;
};

// What every page's labels say under its title, such as its fingerprint
// and pixel size: never anything of the secret. The base film's page adds
// how to read the verniers, a mirrored one that it is mirrored.
struct SheetLabels
{
    QStringList lines;
};

constexpr int FilmLabelLines = 3;

// How many lines a page of text holds under its title.
int textPageLines(const SheetLayout &layout);

// Draws one film, or a page of text, on a painter whose device shows the
// whole paper, with its origin at the paper's top-left corner: PDF, SVG, a
// picture or a printer alike. `place` is the film's place on the page, 0
// at the top; below the first, a cut line lies above it. The painter's
// transform is set here.
void drawSheet(QPainter &painter, const SheetLayout &layout, const SheetPage &page, const SheetLabels &labels, int place = 0);

// The vernier's ticks: 21, 1 mm apart on the key share's page and 0.9 mm
// on share 2's, so that share 2 lying k tenths of a millimetre off makes
// the k-th pair on that side line up.
constexpr int VernierTicks = 21;
constexpr double KeyVernierPitchMm = 1.0;
constexpr double Share2VernierPitchMm = 0.9;
