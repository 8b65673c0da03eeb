// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "shareencoder.h"

#include <QList>
#include <QPoint>
#include <vector>

// Random grids: films of the secret's own size, a film pixel for a secret
// pixel, not a block. Stacked, k films of a (k, k) set are black wherever
// the secret is, and elsewhere black but for one pixel in 2^(k−1) on
// average: contrast 1/2^(k−1). Shifted by d of a pixel p, a stack keeps
// (1 − d/p) of its contrast and never inverts, where blocks lose it within
// half a pixel. Any k − 1 of the films tell nothing of the secret.

// The most films of one set.
constexpr int MaxRandomGridFilms = 4;

// One pixel of each of the k films (bit i the i-th film's, 1 for black)
// for a secret pixel, from k − 1 fair bits: the first k − 1 films take the
// bits, and the last their exclusive or, complemented where the secret is
// black, so that the stack of all k is black wherever some film is, and
// always where the secret is.
unsigned randomGridPixel(unsigned bits, bool secretBlack, int k);

// The k films of a (k, k) set for the secret (k from 2 to
// MaxRandomGridFilms), their bits drawn from the operating system's
// cryptographically secure source. Throws std::invalid_argument for
// another k.
QList<MonoRaster> randomGridFilms(const MonoRaster &secret, int k);

// The pixel size of random-grid films unless another is asked for: twice a
// block film's, so that a random-grid pair covers the same paper as a pair
// of 2 × 2 blocks for one secret.
constexpr double DefaultRandomGridPixelMm = 0.8;

// A new random-grid key: every pixel black or white by one fair bit from
// the secure source. Throws std::invalid_argument for a size that no share
// may have.
MonoRaster newRandomGridKey(int width, int height);

// The pixels at the top and the left of a random-grid share 2 that stay
// its key's: the same border, in film pixels, as a share of 2 × 2 blocks.
constexpr int RandomGridBorder = 2 * FirstEncoded;
// A text lies this many pixels further right and down on a random grid
// than on a share of blocks, so that it keeps the same distance from the
// border.
constexpr int RandomGridTextShift = RandomGridBorder - FirstEncoded;

// Share 2 of a random-grid key for a secret of the key's size: the key's
// pixel where the secret is white, its opposite where it is black. The
// border that fingerprints a key (see FirstEncoded) stays the key's, so that
// the pair shows its key's fingerprint alike.
MonoRaster encodeRandomGrid(const MonoRaster &key, const MonoRaster &secret);

// The secret that two random-grid shares of one size hide, exactly: black
// where their pixels differ.
MonoRaster revealRandomGrid(const MonoRaster &a, const MonoRaster &b);
// The secret that all films of a (k, k) random grid hide: black where an
// odd number of them is black.
MonoRaster revealRandomGridFilms(const std::vector<MonoRaster> &films);

// How much darker the stack of b over a, shifted by `offset`, is where
// their secret is black than where it is white, over the pixels of a that
// b covers: 0.5 exactly aligned; 0 where there is nothing to compare.
double randomGridContrast(const MonoRaster &a, const MonoRaster &b, QPoint offset);
