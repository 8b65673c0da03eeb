// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "filmwarp.h"
#include "placement.h"

#include <opencv2/core.hpp>

// The photo's light at the centre of each share pixel in `region` (share
// pixel coordinates), as a float matrix of the region's size.
cv::Mat sampledLight(const cv::Mat &grey, const FilmWarp &warp, const cv::Rect &region);

// How much lighter each pixel of such light is than the mean light of the
// pixels around it, in grey levels: negative for ink. The mean is taken
// over a few blocks, each of which is half black (a random grid's pixels
// are, on average), so that it lies midway between ink and paper wherever
// the light falls.
cv::Mat pixelContrast(const cv::Mat &light);
