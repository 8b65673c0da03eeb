// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>

class QImage;

// The picture's light as an 8-bit grey level a pixel (0 black, 255 white),
// pixel (x, y) at row y and column x, in memory of its own. The one place
// where a Qt picture becomes an OpenCV matrix.
cv::Mat greyMat(const QImage &picture);
