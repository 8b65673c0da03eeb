// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharestack.h"

#include "allocation.h"

#include <QSize>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The 64 pixels of row y from column x on; columns outside the raster are white.
quint64 pixelsFrom(const MonoRaster &raster, int y, qint64 x)
{
    const qint64 word = x >= 0 ? x / 64 : -((63 - x) / 64);
    const int shift = int(x - word * 64);
    const auto wordAt = [&](qint64 w) { return w >= 0 && w < raster.wordsPerRow() ? raster.word(y, int(w)) : 0; };
    const quint64 low = wordAt(word);
    return shift == 0 ? low : low >> shift | wordAt(word + 1) << (64 - shift);
}

// Word `word` of row y of b laid over a, shifted by `offset`.
quint64 stackedWord(const MonoRaster &a, const MonoRaster &b, QPoint offset, int y, int word)
{
    const qint64 by = qint64(y) - offset.y();
    const quint64 under = by >= 0 && by < b.height() ? pixelsFrom(b, int(by), qint64(word) * 64 - offset.x()) : 0;
    return a.word(y, word) | under;
}

// The pixels of word `word` of either row of block row `by` that lie in
// blocks in which a and b differ: both of each such block's columns.
quint64 differingBlocks(const MonoRaster &a, const MonoRaster &b, int by, int word)
{
    const quint64 differ = (a.word(2 * by, word) ^ b.word(2 * by, word)) | (a.word(2 * by + 1, word) ^ b.word(2 * by + 1, word));
    return ((differ | differ >> 1) & 0x5555555555555555) * 3;
}

// One bit for each block of a row's word, from its left column: bit 2i to bit i.
quint32 blockBits(quint64 pixels)
{
    quint64 bits = pixels & 0x5555555555555555;
    bits = (bits | bits >> 1) & 0x3333333333333333;
    bits = (bits | bits >> 2) & 0x0F0F0F0F0F0F0F0F;
    bits = (bits | bits >> 4) & 0x00FF00FF00FF00FF;
    bits = (bits | bits >> 8) & 0x0000FFFF0000FFFF;
    return quint32(bits | bits >> 16);
}

// The pixels of word `word` of a row that lie from column `from` to
// column `to`, both included.
quint64 columnsMask(int word, qint64 from, qint64 to)
{
    const qint64 first = std::max<qint64>(from - 64 * qint64(word), 0);
    const qint64 last = std::min<qint64>(to - 64 * qint64(word), 63);
    if (first > last)
        return 0;
    const quint64 upTo = last == 63 ? ~quint64(0) : (quint64(1) << (last + 1)) - 1;
    return upTo & ~((quint64(1) << first) - 1);
}

// Rounds halves down, also below 0.
qint64 halfDown(qint64 value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

} // namespace

MonoRaster stackShares(const MonoRaster &a, const MonoRaster &b, QPoint offset)
{
    MonoRaster stack = newRaster(QSize(a.width(), a.height()), "stack");
    for (int y = 0; y < a.height(); ++y)
        for (int w = 0; w < a.wordsPerRow(); ++w)
            stack.setWord(y, w, stackedWord(a, b, offset, y, w));
    return stack;
}

MonoRaster revealSecret(const MonoRaster &a, const MonoRaster &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        throw std::invalid_argument("Only two shares of one size hide a secret together");
    MonoRaster secret = newRaster(QSize(a.width() / 2, a.height() / 2), "secret");
    for (int by = 0; by < secret.height(); ++by)
        for (int w = 0; w < secret.wordsPerRow(); ++w) {
            quint64 blocks = 0; // 64 of them, from two words of the shares' rows
            for (int half = 0; half < 2 && 2 * w + half < a.wordsPerRow(); ++half)
                blocks |= quint64(blockBits(differingBlocks(a, b, by, 2 * w + half))) << (32 * half);
            secret.setWord(by, w, blocks);
        }
    return secret;
}

// Word by word, the stack and the secret made as they are counted.
double stackContrast(const MonoRaster &a, const MonoRaster &b, QPoint offset)
{
    // The blocks that b covers wholly: block x from ⌈dx / 2⌉ to ⌊(dx + width) / 2⌋ − 1.
    const qint64 firstColumn = std::max<qint64>(-halfDown(-qint64(offset.x())), 0);
    const qint64 lastColumn = std::min<qint64>(halfDown(qint64(offset.x()) + b.width()) - 1, a.width() / 2 - 1);
    const qint64 firstRow = std::max<qint64>(-halfDown(-qint64(offset.y())), 0);
    const qint64 lastRow = std::min<qint64>(halfDown(qint64(offset.y()) + b.height()) - 1, a.height() / 2 - 1);
    std::vector<quint64> covered(std::size_t(a.wordsPerRow()));
    for (int w = 0; w < a.wordsPerRow(); ++w)
        covered[std::size_t(w)] = columnsMask(w, 2 * firstColumn, 2 * lastColumn + 1);
    qint64 ink[2] = {0, 0};    // black stack pixels over white and over black secret pixels
    qint64 blocks[2] = {0, 0}; // and the blocks they lie in
    for (int by = int(firstRow); by <= lastRow; ++by)
        for (int w = 0; w < a.wordsPerRow(); ++w) {
            const quint64 black = differingBlocks(a, b, by, w) & covered[std::size_t(w)];
            const quint64 white = ~black & covered[std::size_t(w)];
            const quint64 top = stackedWord(a, b, offset, 2 * by, w);
            const quint64 bottom = stackedWord(a, b, offset, 2 * by + 1, w);
            ink[1] += qPopulationCount(top & black) + qPopulationCount(bottom & black);
            ink[0] += qPopulationCount(top & white) + qPopulationCount(bottom & white);
            blocks[1] += qPopulationCount(black) / 2;
            blocks[0] += qPopulationCount(white) / 2;
        }
    if (blocks[0] == 0 || blocks[1] == 0)
        return 0;
    return double(ink[1]) / (4 * blocks[1]) - double(ink[0]) / (4 * blocks[0]);
}

MonoRaster stackAligned(const std::vector<MonoRaster> &films)
{
    MonoRaster stack = copyOf(films.at(0), "stack");
    for (const MonoRaster &film : films) {
        if (film.width() != stack.width() || film.height() != stack.height())
            throw std::invalid_argument("Only films of one size stack aligned");
        for (int y = 0; y < stack.height(); ++y)
            for (int w = 0; w < stack.wordsPerRow(); ++w)
                stack.setWord(y, w, stack.word(y, w) | film.word(y, w));
    }
    return stack;
}
