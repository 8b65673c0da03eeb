// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>

class MonoRaster;

// How many of the share's 2 × 2 blocks are broken: neither of the two
// patterns (see patterns.h).
int brokenBlockCount(const MonoRaster &share);

// The share with each broken block replaced by the pattern whose two black
// pixels are the darker pair by their contrast (see pixelContrast), so that
// it can be stored as a share.
MonoRaster mended(const MonoRaster &share, const cv::Mat &contrast);
