// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharestack.h"

#include "allocation.h"

#include <QRect>
#include <stdexcept>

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

} // namespace

MonoRaster stackShares(const MonoRaster &a, const MonoRaster &b, QPoint offset)
{
    MonoRaster stack = copyOf(a, "stack");
    for (int y = 0; y < a.height(); ++y) {
        const qint64 by = qint64(y) - offset.y();
        if (by < 0 || by >= b.height())
            continue;
        for (int w = 0; w < a.wordsPerRow(); ++w)
            stack.setWord(y, w, stack.word(y, w) | pixelsFrom(b, int(by), qint64(w) * 64 - offset.x()));
    }
    return stack;
}

MonoRaster revealSecret(const MonoRaster &a, const MonoRaster &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        throw std::invalid_argument("Only two shares of one size hide a secret together");
    MonoRaster secret = newRaster(QSize(a.width() / 2, a.height() / 2), "secret");
    for (int by = 0; by < secret.height(); ++by)
        for (int bx = 0; bx < secret.width(); ++bx)
            for (int d = 0; d < 4; ++d) {
                const int x = 2 * bx + d % 2;
                const int y = 2 * by + d / 2;
                if (a.isBlack(x, y) != b.isBlack(x, y)) {
                    secret.setPixel(bx, by, MonoRaster::Black);
                    break;
                }
            }
    return secret;
}

double stackContrast(const MonoRaster &a, const MonoRaster &b, QPoint offset)
{
    const MonoRaster stack = stackShares(a, b, offset);
    const MonoRaster secret = revealSecret(a, b);
    const QRect covered(offset, QSize(b.width(), b.height()));
    qint64 ink[2] = {0, 0};    // black stack pixels over white and over black secret pixels
    qint64 blocks[2] = {0, 0}; // and the blocks they lie in
    for (int by = 0; by < secret.height(); ++by)
        for (int bx = 0; bx < secret.width(); ++bx) {
            if (!covered.contains(QRect(2 * bx, 2 * by, 2, 2)))
                continue;
            const int black = secret.isBlack(bx, by);
            ++blocks[black];
            for (int d = 0; d < 4; ++d)
                ink[black] += stack.isBlack(2 * bx + d % 2, 2 * by + d / 2);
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
