// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>
#include <vector>

// A shape in a photo that looks like a registration target: a ring with a
// cross through it, whose four quarters are holes of about one size.
struct FoundTarget
{
    cv::Point2d centre; // photo pixels, (0, 0) the centre of the top-left pixel
    double radius = 0;  // of the ring's inside, in photo pixels
};

// Every such shape in the grey photo, in any order. A target lies on the
// page at any angle and tilt, so that only what survives that is asked of
// it: four holes, about alike, around one point. Its lines are ink darker
// than the light around them or, where fewer than four targets show so, as
// on a film over a checked tablecloth, thin dark lines.
std::vector<FoundTarget> findTargets(const cv::Mat &grey);
