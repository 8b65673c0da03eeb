// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "securerandom.h"

#include <array>
#include <vector>

struct Scheme;

// Dealing a secret raster (black for a black secret pixel) onto films.
// Secret pixel (x, y) becomes the side × side block of each film whose
// top-left pixel is (side·x, side·y). For each secret pixel one permutation
// of the block's columns, drawn from the secure source, shuffles the rows of
// all films alike; subpixel j then lies at (side·x + j % side, side·y + j / side).

// The n films of the scheme, film i (0-based) from row i of its basis
// matrices; each side·w × side·h pixels for a w × h secret.
std::vector<MonoRaster> dealFilms(const Scheme &scheme, const MonoRaster &secret);

// The order of a block's columns drawn for one secret pixel: subpixel j
// shows column order[j].
using BlockOrder = std::array<quint8, SecureRandom::MaxItems>;

// Blackens the block of `film` for secret pixel (x, y) where basis row
// `row`, its columns in `order`, is black.
void orBlock(MonoRaster &film, int side, int x, int y, quint16 row, const BlockOrder &order);
