// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "placement.h"

#include <opencv2/core.hpp>

struct SheetLayout;

// A share read from a photo of its printed page.
struct ScanResult
{
    MonoRaster share;          // each pixel decided on its own, as its share file holds it
    cv::Mat contrast;          // of each of its pixels, see pixelContrast
    Homography shareToPhoto;
    int blocks = 0;
    int brokenBlocks = 0;      // neither pattern
    double turnDegrees = 0;    // how far the share's rows lie turned in the photo, clockwise, -180 to 180
    bool mirrored = false;     // the share lies mirrored in the photo, as a film seen from its back
    double photoPixels = 0;    // photo pixels a share pixel, where the share lies smallest
};

// Blocks broken beyond this share mean a photo too poor to read.
constexpr double MostBrokenShare = 0.10;

// Reads the share of a sheet laid out as `layout` from a grey photo of its
// page (see greyMat), in the orientation in which its border equals that of
// `other`, the other share of its pair: a key share and its shares 2 have
// one border, which no secret changes. Throws ScanError when the targets
// cannot be found, a share pixel is less than two photo pixels wide, no
// orientation gives the border, or more than MostBrokenShare of the blocks
// are broken.
ScanResult scanShare(const cv::Mat &grey, const MonoRaster &other, const SheetLayout &layout);
