// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <opencv2/core.hpp>

// A share read block by block from its pixels' contrast (see
// pixelContrast): each 2 × 2 block the pattern whose black diagonal is the
// darker one (see patterns.h), and how sure that is.
struct BlockRead
{
    MonoRaster share;
    cv::Mat sureness; // CV_32F, a block each: the diagonals' difference, as a share of the median block's
    int broken = 0;   // blocks less sure than LeastSureness
};

// Below this, a block's two diagonals differ too little to tell its
// pattern: glare, a smudge, a film that lies off where the block is. Such a
// block is broken, and its pattern a guess.
constexpr double LeastSureness = 0.35;

BlockRead readBlocks(const cv::Mat &contrast);
