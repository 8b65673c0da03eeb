// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

#include <opencv2/core.hpp>

class MonoRaster;

// How much lighter the centre of each share pixel in `region` (share pixel
// coordinates) is than the mean light of the pixels around it, in grey
// levels, as a float matrix of the region's size: negative for ink. The
// mean is taken over a few blocks, each of which is half black, so that it
// lies midway between ink and paper wherever the light falls.
cv::Mat pixelContrast(const cv::Mat &grey, const Homography &shareToPhoto, const cv::Rect &region);

// Each pixel decided on its own: black where its contrast is negative.
MonoRaster darkPixels(const cv::Mat &contrast);
