// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Rounded up, so 65 pixels take 2 words; the 64-bit sum cannot overflow for a width near the
    // largest int.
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
    // The alpha byte is ignored, so opaque white, 0xFFFFFFFF, is white too.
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

void MonoRaster::blacken(const MonoRaster &ink, QPoint at)
{
    // A raster without columns has no last word to mask.
    if (stride == 0)
        return;
    // Word w of an ink row lands `shift` pixels into word first + w of the
    // row under it.
    const qint64 first = at.x() >= 0 ? at.x() / 64 : -((63 - qint64(at.x())) / 64);
    // `first` is rounded towards minus infinity, which keeps the shift in 0 to 63: at x = -5,
    // first is -1 and shift is 59.
    const int shift = int(at.x() - 64 * first);
    // Turns a row of this raster into a row of the ink, kept within the ink. With at.y() = -3,
    // drawing starts at ink row 3.
    const auto clip = [&](qint64 y) { return int(std::clamp<qint64>(y - at.y(), 0, ink.h)); };
    const quint64 lastInside = insideMask(stride - 1);
    for (int y = clip(0); y < clip(h); ++y) {
        quint64 *target = bits.data() + std::size_t(at.y() + y) * stride;
        const quint64 *pixels = ink.row(y);
        for (int w = 0; w < ink.stride; ++w) {
            const qint64 under = first + w;
            if (under >= 0 && under < stride)
                target[under] |= pixels[w] << shift;
            // Shifting by 64 would be undefined, hence the test for 0. The spill has its own
            // bounds check, since a word left of the edge (under = -1) can still reach word 0.
            if (shift != 0 && under + 1 >= 0 && under + 1 < stride)
                target[under + 1] |= pixels[w] >> (64 - shift);
        }
        // These writes bypass setWord, so ink past the right edge is cleared here; blackCount and
        // operator== rely on those bits being 0.
        target[stride - 1] &= lastInside;
    }
}

bool MonoRaster::operator==(const MonoRaster &other) const
{
    return w == other.w && h == other.h && bits == other.bits;
}
