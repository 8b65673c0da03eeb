// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>

struct ScanResult;
struct SheetLayout;

// How a printer printed a share, measured on a scan or photo that states
// its resolution.
struct PrintMeasure
{
    double pixelMm = 0;      // the side of a share pixel as printed
    double scalePercent = 0; // how much larger than the layout's pixel it is printed, negative when smaller
    double inkSpreadMm = 0;  // how far black grows past each side of a pixel, negative when it shrinks
};

// Measures the print of the share that `read` was read from `grey`, a page
// laid out as `layout`, at dotsPerMm photo pixels a millimetre on the page.
// The pixel size is the distance between the targets in the photo over
// their distance on the sheet. The spread comes from the runs of black and
// of white along the share's rows: black grown by s a side makes every
// black run 2s longer and every white run 2s shorter, and a share's black
// and white runs are alike long by construction, each block being either
// pattern.
PrintMeasure measurePrint(const cv::Mat &grey, const ScanResult &read, const SheetLayout &layout, double dotsPerMm);
