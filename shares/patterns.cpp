// SPDX-License-Identifier: GPL-3.0-or-later
#include "patterns.h"

#include <QtAlgorithms>

MonoRaster patternA()
{
    MonoRaster pattern(2, 2);
    pattern.setPixel(0, 0, MonoRaster::Black);
    pattern.setPixel(1, 1, MonoRaster::Black);
    return pattern;
}

MonoRaster patternB()
{
    MonoRaster pattern(2, 2);
    pattern.setPixel(0, 1, MonoRaster::Black);
    pattern.setPixel(1, 0, MonoRaster::Black);
    return pattern;
}

bool blockIs(const MonoRaster &share, int x, int y, const MonoRaster &pattern)
{
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (share.isBlack(x + dx, y + dy) != pattern.isBlack(dx, dy))
                return false;
    return true;
}

QPoint firstStrangeBlock(const MonoRaster &share)
{
    // A block is a pattern exactly when its two top pixels differ and its
    // bottom row is the complement of its top row: whole words at a time.
    constexpr quint64 LeftPixels = 0x5555555555555555ull; // bit 2i: a block's left column
    for (int y = 0; y < share.height(); y += 2)
        for (int w = 0; w < share.wordsPerRow(); ++w) {
            const quint64 top = share.word(y, w);
            const quint64 bottom = share.word(y + 1, w);
            const quint64 sameAcross = ~(top ^ top >> 1) & LeftPixels;
            const quint64 notComplement = ~(top ^ bottom);
            const quint64 strange = (sameAcross | notComplement) & share.insideMask(w);
            if (strange)
                return {(64 * w + int(qCountTrailingZeroBits(strange))) / 2, y / 2};
        }
    return {-1, -1};
}
