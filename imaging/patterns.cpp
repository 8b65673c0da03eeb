/*
 * Builds the two 2 × 2 patterns, each black on one diagonal, and compares a block of a share with
 * a pattern. As the patterns are complements, no block matches both.
 */
#include "patterns.h"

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

// (x, y) is the block's top-left pixel, so x + 1 and y + 1 must lie in the share too.
bool blockIs(const MonoRaster &share, int x, int y, const MonoRaster &pattern)
{
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            if (share.isBlack(x + dx, y + dy) != pattern.isBlack(dx, dy))
                return false;
    return true;
}
