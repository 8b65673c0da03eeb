// SPDX-License-Identifier: GPL-3.0-or-later
#include "shareencoder.h"

#include "allocation.h"

#include <stdexcept>

namespace {

// Doubles each of 32 bits: bit i goes to bits 2i and 2i + 1.
quint64 doubled(quint32 bits)
{
    quint64 x = bits;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    x = (x | x << 8) & 0x00FF00FF00FF00FFull;
    x = (x | x << 4) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | x << 2) & 0x3333333333333333ull;
    x = (x | x << 1) & 0x5555555555555555ull;
    return x | x << 1;
}

} // namespace

MonoRaster encodeShare(const MonoRaster &keyShare, const MonoRaster &message)
{
    if (keyShare.width() != 2 * message.width() || keyShare.height() != 2 * message.height())
        throw std::invalid_argument("A message has one pixel for each block of the key share");

    // Every key share block is PatternA or PatternB, and each is the other's
    // complement: flipping the block's four bits writes the other pattern.
    MonoRaster share = copyOf(keyShare, "share 2");
    const quint64 encodedColumns = ~quint64(0) << FirstEncoded;
    for (int y = FirstEncoded; y < message.height(); ++y) {
        const quint64 *black = message.row(y);
        // Share word w holds the blocks of message pixels 32w to 32w + 31.
        for (int w = 0; w < share.wordsPerRow(); ++w) {
            const quint64 bits = black[w / 2] & (w / 2 == 0 ? encodedColumns : ~quint64(0));
            const quint64 blocks = doubled(quint32(bits >> (32 * (w % 2))));
            share.setWord(2 * y, w, share.word(2 * y, w) ^ blocks);
            share.setWord(2 * y + 1, w, share.word(2 * y + 1, w) ^ blocks);
        }
    }
    return share;
}
