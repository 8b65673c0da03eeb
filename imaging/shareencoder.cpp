#include "shareencoder.h"

#include "allocation.h"
#include "keyshare.h"
#include "messageraster.h"

#include <stdexcept>

namespace {

// The first message column and row that are encoded; the blocks of share
// pixels below 6 in x or y always equal the key share's.
constexpr int FirstEncoded = 3;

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
    if (keyShare.width() != KeyShareWidth || keyShare.height() != KeyShareHeight
        || message.width() != MessageWidth || message.height() != MessageHeight)
        throw std::invalid_argument("Share 2 is encoded from a 400 × 200 key share and a 200 × 100 message");

    // Every key share block is PatternA or PatternB, and each is the other's
    // complement: flipping the block's four bits writes the other pattern.
    MonoRaster share = copyOf(keyShare, "share 2");
    const quint64 encodedColumns = ~quint64(0) << FirstEncoded;
    for (int y = FirstEncoded; y < MessageHeight; ++y) {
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
