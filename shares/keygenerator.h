// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

// The sizes a share may have, in pixels per side; both sides even, since a
// share is made of 2 × 2 blocks.
constexpr int MinShareSide = 8;
constexpr int MaxShareSide = 4000;

// Whether width × height is a size a share may have.
bool isShareSize(int width, int height);

// A new key share: every block PatternA or PatternB by one fair bit from
// the operating system's cryptographically secure source. Throws
// std::invalid_argument for a size that no share may have.
MonoRaster newKeyShare(int width, int height);
