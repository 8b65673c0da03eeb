// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal.h"

#include "allocation.h"
#include "scheme.h"
#include "securerandom.h"

#include <algorithm>
#include <array>

namespace {

using BlockRows = std::array<quint16, MaxFilms>;

// `row` with its columns shuffled: subpixel j shows column order[j].
quint16 shuffled(quint16 row, const BlockOrder &order, int columns)
{
    quint16 block = 0;
    for (int j = 0; j < columns; ++j)
        block |= quint16((row >> order[j] & 1u) << j);
    return block;
}

// Ors `pixels` (bit i for pixel x + i, fewer than 64) into row y of a film.
void orPixels(MonoRaster &film, int y, int x, quint64 pixels)
{
    const int index = x / 64;
    const int shift = x % 64;
    film.setWord(y, index, film.word(y, index) | pixels << shift);
    if (shift > 0 && pixels >> (64 - shift))
        film.setWord(y, index + 1, film.word(y, index + 1) | pixels >> (64 - shift));
}

// Films of `count` white side × side blocks per secret pixel, each block
// filled from rowsOf(x, y), row i for film i, shuffled once per pixel.
template<class RowsOf>
std::vector<MonoRaster> deal(int count, int side, const MonoRaster &secret, RowsOf rowsOf)
{
    std::vector<MonoRaster> films;
    for (int i = 0; i < count; ++i)
        films.push_back(newRaster(QSize(side * secret.width(), side * secret.height()), "film"));
    SecureRandom random;
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x) {
            const BlockRows rows = rowsOf(x, y);
            const auto order = random.permutation(side * side);
            for (int i = 0; i < count; ++i)
                orBlock(films[i], side, x, y, rows[i], order);
        }
    return films;
}

} // namespace

void orBlock(MonoRaster &film, int side, int x, int y, quint16 row, const BlockOrder &order)
{
    const quint16 block = shuffled(row, order, side * side);
    const quint64 rowMask = (quint64(1) << side) - 1;
    for (int r = 0; r < side; ++r)
        orPixels(film, side * y + r, side * x, block >> (r * side) & rowMask);
}

std::vector<MonoRaster> dealFilms(const Scheme &scheme, const MonoRaster &secret)
{
    BlockRows white{};
    BlockRows black{};
    std::copy(scheme.white.begin(), scheme.white.end(), white.begin());
    std::copy(scheme.black.begin(), scheme.black.end(), black.begin());
    return deal(scheme.n, scheme.side, secret,
                [&](int x, int y) -> const BlockRows & { return secret.isBlack(x, y) ? black : white; });
}
