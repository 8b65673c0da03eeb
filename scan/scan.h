// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filmwarp.h"
#include "monoraster.h"
#include "placement.h"
#include "sheet.h"

#include <QString>
#include <optional>

#include <opencv2/core.hpp>


// A share read from a photo of its printed page.
struct ScanResult
{
    SheetLayout layout;        // the sheet's, at the pixel size the film was printed at
    FilmGrid grid = FilmGrid::Blocks;
    MonoRaster share;          // each block the pattern its light tells, as its share file holds it
    Homography shareToPhoto;   // from the targets
    FilmWarp warp;             // as the film lies
    int blocks = 0;            // a random grid's pixels
    int brokenBlocks = 0;      // whose pattern could not be told, see LeastSureness
    cv::Mat sureness;          // CV_32F, each block's (a random grid's pixel's), see BlockRead
    QString brokenWhere;       // the part of the share that holds most of them: "the top left", ...
    double turnDegrees = 0;    // how far the share's rows lie turned in the photo, clockwise, -180 to 180
    bool mirrored = false;     // the share lies mirrored in the photo, as a film seen from its back
    double photoPixels = 0;    // photo pixels a share pixel, where the share lies smallest
    double showingThrough = 0; // how much what lies under the film shows through it, see showingThrough()
    bool byOutline = false;    // placed by its share's outline, not by its targets
};

// Blocks broken beyond this share mean a photo too poor to read.
constexpr double MostBrokenShare = 0.10;

// Reads the share of a sheet laid out as `layout` from a grey photo of its
// page (see greyMat), in the orientation in which its border equals that of
// `other`, the other share of its pair, a film of `grid` as it is: a key
// share and its shares 2 have one border, which no secret changes. The
// targets place it; the share itself then tells how the film lies (see
// followFilm), and its border read so must be the other's. Throws ScanError, naming the cause, when the
// targets cannot be found, a share pixel is less than two photo pixels
// wide, the share is of another pair, the film cannot be followed, or more
// than MostBrokenShare of the blocks are broken. Where the photo shows more
// than one film, as an uncut page of a pair does, it reads the one printed
// as `printedAs` where one is, and of those the one that agrees with
// `other` best.
ScanResult scanShare(const cv::Mat &grey, const MonoRaster &other, FilmGrid grid, const SheetLayout &layout,
                     std::optional<SheetRole> printedAs = {});

// Reads the share as scanShare does, from a sheet laid out as `options`
// say, at their pixel size or, where the film does not read at it, at the
// size that its targets show it was printed at: a share file records the
// size it was made for, and a film may have been printed at another.
// Throws SheetError where the options' layout cannot be printed, and the
// ScanError of the size asked where no size reads.
ScanResult scanAtPrintedSize(const cv::Mat &grey, const MonoRaster &other, FilmGrid grid, const SheetOptions &options,
                             std::optional<SheetRole> printedAs);
