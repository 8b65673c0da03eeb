// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QPoint>
#include <optional>
#include <vector>

struct Scheme;

// The secret that films hide, exactly: one pixel for each block (see
// deal.h), black where the stack of the films has as many black subpixels
// in the block as a black secret pixel gives them.

// From films[i], which is film numbers[i] (0-based) of the scheme's set; at
// least k films of one size, a whole number of blocks wide and high.
// Throws std::invalid_argument otherwise.
MonoRaster revealFilms(const Scheme &scheme, const std::vector<int> &numbers, const std::vector<MonoRaster> &films);

// From the two films of dealCoveredFilms: black where the stack covers the
// whole block.
MonoRaster revealCoveredFilms(const MonoRaster &film1, const MonoRaster &film2);

// The first side × side block of the stack, counted in blocks, whose number
// of black pixels is none of `weights`, and that number; nothing where every
// block's is one of them. Films that are what their labels say stack to the
// weights that their scheme gives.
struct OddBlock
{
    QPoint at;
    int weight = 0;
};
std::optional<OddBlock> blockOfOtherWeight(const MonoRaster &stack, int side, const std::vector<int> &weights);
