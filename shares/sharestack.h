// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QPoint>
#include <vector>

// Share b laid over share a as clear film is laid over a print, shifted by
// `offset` pixels: a pixel is black where either is black. The result has
// a's size; what of b falls outside it is dropped.
MonoRaster stackShares(const MonoRaster &a, const MonoRaster &b, QPoint offset = QPoint());

// The secret that two shares of one size hide, exactly: one message pixel
// for each block, black where the two shares' blocks differ. This is what
// the eye sees in the stack, without the noise.
MonoRaster revealSecret(const MonoRaster &a, const MonoRaster &b);

// How much darker the stack of b over a, shifted by `offset`, is where the
// secret of a and b (revealSecret) is black than where it is white: the
// mean ink of the first blocks less that of the second, over the blocks of a
// that b covers wholly. 0.5 exactly aligned (whole black on half black);
// negative where the secret shows in negative; 0 where there is nothing to
// compare. a and b are of one size.
double stackContrast(const MonoRaster &a, const MonoRaster &b, QPoint offset);

// Films of one size laid exactly on each other: black where any is. One
// raster is made, whatever their number.
MonoRaster stackAligned(const std::vector<MonoRaster> &films);

// A row's 32 bits of 2 × 2 blocks, one a block, as the 64 pixels of those
// blocks on one of their rows: bit i to bits 2i and 2i + 1.
constexpr quint64 doubledBits(quint32 blocks)
{
    quint64 bits = blocks;
    bits = (bits | bits << 16) & 0x0000FFFF0000FFFF;
    bits = (bits | bits << 8) & 0x00FF00FF00FF00FF;
    bits = (bits | bits << 4) & 0x0F0F0F0F0F0F0F0F;
    bits = (bits | bits << 2) & 0x3333333333333333;
    bits = (bits | bits << 1) & 0x5555555555555555;
    return bits | bits << 1;
}
