// SPDX-License-Identifier: GPL-3.0-or-later
#include "keygenerator.h"

#include "patterns.h"
#include "securerandom.h"

#include <stdexcept>
#include <vector>

bool isShareSize(int width, int height)
{
    const auto fits = [](int side) { return side >= MinShareSide && side <= MaxShareSide && side % 2 == 0; };
    return fits(width) && fits(height);
}

MonoRaster newKeyShare(int width, int height)
{
    if (!isShareSize(width, height))
        throw std::invalid_argument("A share is from 8 to 4000 pixels wide and high, both even");
    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    MonoRaster share(width, height);
    const int blocksPerRow = width / 2;
    std::vector<quint32> bits((blocksPerRow + 31) / 32);
    for (int y = 0; y < height; y += 2) {
        SecureRandom::fill(bits.data(), bits.size());
        for (int bx = 0; bx < blocksPerRow; ++bx) {
            const MonoRaster &pattern = (bits[bx / 32] >> (bx % 32)) & 1 ? a : b;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    share.setPixel(2 * bx + dx, y + dy, pattern.pixel(dx, dy));
        }
    }
    return share;
}
