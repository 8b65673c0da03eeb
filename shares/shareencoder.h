// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

// The first message column and row that are encoded; the blocks of share
// pixels below 6 in x or y always equal the key share's.
constexpr int FirstEncoded = 3;

// Builds share 2 from a fresh copy of the key share: for every black message
// pixel (x, y) with x ≥ 3 and y ≥ 3 (up to 199 and 99 in the window), the
// share block at (2x, 2y) gets the pattern the key share's block does not
// have; every other block stays equal to the key share's. Stacked on the key
// share, a message block then covers all four pixels and every other block
// two. The message has one pixel for each block of the key share.
MonoRaster encodeShare(const MonoRaster &keyShare, const MonoRaster &message);
