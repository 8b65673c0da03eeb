/*
 * Stores a black and white raster as 64-bit words, one bit for each pixel and 1 for black, with
 * every row starting on a new word. Bits past a row's end are 0 from the constructor on, and
 * setWord masks them off, so that blackCount and operator== can work on whole words.
 */
#include "monoraster.h"

#include <algorithm>
#include <bitset>
#include <cassert>
#include <stdexcept>

MonoRaster::MonoRaster(int width, int height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("A raster cannot have a negative size");
    w = width;
    h = height;
    // Rounds up to whole words: 400 pixels need 7. The sum is 64-bit because adding 63 to a width
    // near the largest int would overflow.
    stride = int((qint64(width) + 63) / 64);
    bits.assign(std::size_t(stride) * height, 0);
}

const quint64 *MonoRaster::row(int y) const
{
    assert(y >= 0 && y < h);
    return bits.data() + std::size_t(y) * stride;
}

void MonoRaster::setWord(int y, int index, quint64 pixels)
{
    assert(y >= 0 && y < h && index >= 0 && index < stride);
    // In a row of 400 pixels, word 6 has 400 - 384 = 16 pixels inside, so its mask is 0xFFFF. A
    // full word is handled apart, as shifting by 64 is undefined.
    const int inside = std::min(64, w - 64 * index); // pixels of this word within the row
    const quint64 mask = inside == 64 ? ~quint64(0) : (quint64(1) << inside) - 1;
    bits[std::size_t(y) * stride + index] = pixels & mask;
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
    // Alpha is ignored, and any colour other than White counts as black.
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
