// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The side of a share pixel on paper or film unless the user gives another,
// and the sizes that make sense: smaller cannot be printed, larger is no share.
constexpr double DefaultPixelMm = 0.4;
constexpr double MinPixelMm = 0.05;
constexpr double MaxPixelMm = 10;

constexpr double MmPerInch = 25.4;
