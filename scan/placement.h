// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "targets.h"

#include <opencv2/core.hpp>
#include <array>
#include <vector>

struct SheetLayout;

// The sheet draws its targets as circles of this radius.
constexpr double TargetRadiusMm = 3;
// A target's hole radius over its ring's (see FoundTarget): the ring's
// inside, less the cross, is a little smaller.
constexpr double TypicalRadiusRatio = 0.9;

// Share pixel coordinates: (0, 0) is the share's top-left corner and
// (w, h) its bottom-right, pixel (x, y) the unit square from (x, y), as the
// share file holds it. A homography maps them to photo pixels.
using Homography = cv::Matx33d;
using Quad = std::array<cv::Point2d, 4>;

// One of the eight ways in which four targets found in a photo are the
// sheet's four, which look alike: the sheet's target i is the photo's
// target (turn + i) mod 4, or (turn − i) mod 4 when mirrored, the photo's
// counted clockwise from any one.
struct Orientation
{
    int turn = 0;
    bool mirror = false;
};
extern const std::array<Orientation, 8> Orientations;

// The sheet's four target centres in share pixel coordinates, clockwise
// from the top left.
Quad sheetTargets(const SheetLayout &layout);

// The share's own corners, `width` × `height` pixels, in share pixel
// coordinates, clockwise from the top left.
Quad shareCorners(int width, int height);

// The fours of the targets found that lie and measure as a sheet's do,
// each clockwise in the photo, the best first: a photo of a page with two
// films shows two such. Throws ScanError when no four do.
std::vector<Quad> targetQuads(const std::vector<FoundTarget> &found, const SheetLayout &layout);

// The homography from share pixels to the photo that maps the sheet's
// targets on the photo's in the orientation.
Homography placement(const Quad &sheet, const Quad &photo, Orientation orientation);

// Photo pixels a share pixel at the point in share pixel coordinates: the
// square root of the area one share pixel there covers.
double photoPixelsPerSharePixel(const Homography &shareToPhoto, cv::Point2d at);
