// SPDX-License-Identifier: GPL-3.0-or-later
#include "reveal.h"

#include "allocation.h"
#include "scheme.h"
#include "sharestack.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <bitset>
#include <stdexcept>

namespace {

// The `count` pixels (fewer than 64) of a row from column x on, pixel x in bit 0.
quint64 pixelsAt(const quint64 *row, int x, int count)
{
    const int index = x / 64;
    const int shift = x % 64;
    quint64 pixels = row[index] >> shift;
    // Only a run that crosses into the next word reads it: three pixels from column 63 take bit
    // 63, then bits 0 and 1 of the next word. With shift 0 the test fails, which avoids an
    // undefined shift by 64.
    if (shift + count > 64)
        pixels |= row[index + 1] << (64 - shift);
    return pixels & ((quint64(1) << count) - 1);
}

// The black pixels of the side × side block (x, y) of the stack.
int blockWeight(const MonoRaster &stack, int side, int x, int y)
{
    int black = 0;
    for (int r = 0; r < side; ++r)
        black += int(std::bitset<64>(pixelsAt(stack.row(side * y + r), side * x, side)).count());
    return black;
}

// One pixel per side × side block of the stack, black where the block has
// exactly `weight` black pixels.
MonoRaster blocksOfWeight(const MonoRaster &stack, int side, int weight)
{
    // The divisions below would otherwise drop a partial block at the right or bottom edge
    // unnoticed.
    if (stack.width() % side != 0 || stack.height() % side != 0)
        throw std::invalid_argument(
            QStringLiteral("Films of this set are made of %1 × %1 blocks: %2 × %3 pixels are not")
                .arg(side)
                .arg(stack.width())
                .arg(stack.height())
                .toStdString());
    MonoRaster secret = newRaster(QSize(stack.width() / side, stack.height() / side), "secret");
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x) {
            // Equality, not a threshold: a block darker than `weight` is not marked black either.
            if (blockWeight(stack, side, x, y) == weight)
                secret.setPixel(x, y, MonoRaster::Black);
        }
    return secret;
}

// The films laid over each other, all of one size.
MonoRaster stackOf(const std::vector<MonoRaster> &films)
{
    // front() needs at least one film; revealFilms has that from stackWeights, which throws on an
    // empty list.
    MonoRaster stack = films.front();
    for (std::size_t i = 1; i < films.size(); ++i) {
        // stackShares keeps the first film's size and takes pixels outside the other as white, so
        // a smaller film would pass unnoticed.
        if (films[i].width() != stack.width() || films[i].height() != stack.height())
            throw std::invalid_argument("Films of one set are all of one size");
        stack = stackShares(stack, films[i]);
    }
    return stack;
}

} // namespace

MonoRaster revealFilms(const Scheme &scheme, const std::vector<int> &numbers, const std::vector<MonoRaster> &films)
{
    if (numbers.size() != films.size())
        throw std::invalid_argument("Every film given needs its film number");
    // Comes before the count check, so a number outside the set or a repeated one is reported
    // first.
    const StackWeights weights = stackWeights(scheme, numbers);
    if (int(films.size()) < scheme.k)
        throw std::invalid_argument(
            QCoreApplication::translate("reveal", "It takes %1 films of this set to show its secret, not %2")
                .arg(scheme.k)
                .arg(films.size())
                .toStdString());
    // The black weight depends on the films stacked: in a 2 of 3 set two films give 2 and all
    // three give 3, against 1 for white.
    return blocksOfWeight(stackOf(films), scheme.side, weights.black);
}

MonoRaster revealCoveredFilms(const MonoRaster &film1, const MonoRaster &film2)
{
    // All 4 subpixels must be black; the 3 of a white secret pixel do not match.
    return blocksOfWeight(stackOf({film1, film2}), CoveredSide, CoveredSide * CoveredSide);
}

// Scans row by row and stops at the first mismatch: with weights 1 and 2, a block of 3 is
// returned. Empty `weights` match nothing, so the very first block is returned. Partial blocks at
// the right and bottom edges are not looked at.
std::optional<OddBlock> blockOfOtherWeight(const MonoRaster &stack, int side, const std::vector<int> &weights)
{
    for (int y = 0; y < stack.height() / side; ++y)
        for (int x = 0; x < stack.width() / side; ++x) {
            const int weight = blockWeight(stack, side, x, y);
            if (std::find(weights.begin(), weights.end(), weight) == weights.end())
                return OddBlock{QPoint(x, y), weight};
        }
    return std::nullopt;
}
