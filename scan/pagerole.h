// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"
#include "sheet.h"

#include <opencv2/core.hpp>
#include <optional>

// Which page of a pair a photo shows, told by the vernier above its share:
// the key share's page has its ticks on the outer side of the baseline,
// share 2's on the inner side (see drawSheet). Nothing where neither side
// shows ticks clearly, as in a photo that leaves the vernier out.
std::optional<SheetRole> printedRole(const cv::Mat &grey, const Homography &shareToPhoto, const SheetLayout &layout);
