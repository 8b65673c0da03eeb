// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// A PNG packs a row's one-bit pixels into bytes from the high bit down; a
// MonoRaster packs them from bit 0 up (see monoraster.h). Eight bytes of a
// PNG row read as a little-endian word become a MonoRaster word when the
// bits of each byte are reversed, and back again.
constexpr quint64 reversedInBytes(quint64 bits)
{
    bits = (bits >> 1 & 0x5555555555555555) | (bits & 0x5555555555555555) << 1;
    bits = (bits >> 2 & 0x3333333333333333) | (bits & 0x3333333333333333) << 2;
    return (bits >> 4 & 0x0F0F0F0F0F0F0F0F) | (bits & 0x0F0F0F0F0F0F0F0F) << 4;
}
