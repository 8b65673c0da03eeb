// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"

#include <opencv2/core.hpp>
#include <vector>

// Where a share's noise lies in a grey photo: the corners of each patch of
// fine, even texture as large and as four-sided as a share, clockwise, the
// largest first. A film's targets are thin lines that a checked cloth or a
// grained desk under it can hide; its share, dense with black and clear
// pixels, stands out of any background. Good to a share pixel or two at
// the corners, which cornersFollowed then finds exactly.
std::vector<Quad> shareOutlines(const cv::Mat &grey);
