// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <opencv2/core.hpp>

// How a film carries its share: in 2 × 2 blocks, two black pixels on a
// diagonal, or a pixel each, black or clear, as a random grid does. A
// random grid's block is one pixel.
enum class FilmGrid { Blocks, Random };

// A share read block by block from its pixels' contrast (see
// pixelContrast): each 2 × 2 block the pattern whose black diagonal is the
// darker one (see patterns.h), each pixel of a random grid black where it
// is darker than the light around it; and how sure that is.
struct BlockRead
{
    MonoRaster share;
    cv::Mat sureness; // CV_32F, a block each: the diagonals' (or the pixel's) contrast, as a share of the median block's in the light around it
    int broken = 0;   // blocks less sure than LeastSureness
};

// Below this, a block's two diagonals differ too little to tell its
// pattern: glare, a smudge, a film that lies off where the block is. Such a
// block is broken, and its pattern a guess.
constexpr double LeastSureness = 0.35;

BlockRead readBlocks(const cv::Mat &contrast, FilmGrid grid);
