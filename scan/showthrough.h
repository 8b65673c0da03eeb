// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <opencv2/core.hpp>

class MonoRaster;

// Beyond this share of a film's clear pixels departing from those around
// them, what lies under the film shows through it.
constexpr double MostShowingThrough = 0.03;

// How much of what lies under a film shows through its clear pixels: the
// share of the pixels `read` holds clear whose light, in `light` (one value
// a share pixel, see sampledLight), departs by more than a quarter from the
// mean of the clear pixels around them. On plain paper they are alike, and
// none does; over a cloth's checks, a desk's grain or a printed page, many
// do, and there a block's light is the table's as much as the film's.
double showingThrough(const cv::Mat &light, const MonoRaster &read);
