// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QPoint>

// The two 2 × 2 blocks that both shares are built from. Each has two black
// pixels; laid over each other they cover all four, laid over themselves two.
// A block of a share is the 2 × 2 square whose top-left pixel is (2·bx, 2·by);
// it belongs to pixel (bx, by) of the message raster.

// Black at (0,0) and (1,1).
MonoRaster patternA();
// Black at (1,0) and (0,1).
MonoRaster patternB();

// Whether the block whose top-left pixel is (x, y) equals the pattern.
bool blockIs(const MonoRaster &share, int x, int y, const MonoRaster &pattern);

// The first block, in rows from the top, that is neither pattern, as block
// coordinates (bx, by); (-1, -1) when every block is one of them. The
// raster's width and height are even.
QPoint firstStrangeBlock(const MonoRaster &share);
