// SPDX-License-Identifier: GPL-3.0-or-later
#include "monoraster.h"

#include <bitset>
#include <cassert>
#include <stdexcept>

MonoRaster::MonoRaster(int width, int height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("A raster cannot have a negative size");
    w = width;
    h = height;
    stride = int((qint64(width) + 63) / 64);
    bits.assign(std::size_t(stride) * height, 0);
}

bool MonoRaster::isBlack(int x, int y) const
{
    assert(x >= 0 && x < w && y >= 0 && y < h);
    return (row(y)[x / 64] >> (x % 64)) & 1;
}

void MonoRaster::setPixel(int x, int y, QRgb colour)
{
    assert(x >= 0 && x < w && y >= 0 && y < h);
    const quint64 bit = quint64(1) << (x % 64);
    quint64 &word = bits[std::size_t(y) * stride + x / 64];
    if ((colour & 0xFFFFFF) == White)
        word &= ~bit;
    else
        word |= bit;
}

int MonoRaster::blackCount() const
{
    int count = 0;
    for (quint64 word : bits)
        count += int(std::bitset<64>(word).count());
    return count;
}

bool MonoRaster::operator==(const MonoRaster &other) const
{
    return w == other.w && h == other.h && bits == other.bits;
}
