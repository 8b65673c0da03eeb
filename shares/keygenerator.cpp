// SPDX-License-Identifier: GPL-3.0-or-later
#include "keygenerator.h"

#include "securerandom.h"
#include "sharestack.h"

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
    // A row word holds 32 blocks, each drawn by one bit: PatternA where it
    // is set, PatternB where not. PatternA is black at its top-left pixel
    // and PatternB at its top-right, so a block's top row is its doubled
    // bit with the right pixel flipped; its bottom row is the opposite.
    constexpr quint64 RightPixels = 0xAAAAAAAAAAAAAAAA; // bit 2i + 1
    MonoRaster share(width, height);
    std::vector<quint32> bits(std::size_t(share.wordsPerRow()));
    for (int y = 0; y < height; y += 2) {
        SecureRandom::fill(bits.data(), bits.size());
        for (int w = 0; w < share.wordsPerRow(); ++w) {
            const quint64 top = doubledBits(bits[std::size_t(w)]) ^ RightPixels;
            share.setWord(y, w, top);
            share.setWord(y + 1, w, ~top);
        }
    }
    return share;
}
