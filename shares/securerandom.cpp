// SPDX-License-Identifier: GPL-3.0-or-later
#include "securerandom.h"

#include <QRandomGenerator>
#include <cassert>
#include <numeric>
#include <utility>

void SecureRandom::fill(quint32 *words, std::size_t count)
{
    QRandomGenerator::system()->fillRange(words, qsizetype(count));
}

quint32 SecureRandom::next()
{
    if (used == BufferWords) {
        fill(buffer.data(), buffer.size());
        used = 0;
    }
    return buffer[used++];
}

quint32 SecureRandom::bounded(quint32 n)
{
    assert(n >= 1);
    // Draws below 2³² mod n are refused: the remaining 2³² − (2³² mod n)
    // values are a whole number of runs of n, so each remainder is as likely.
    const quint32 refused = quint32(-n) % n;
    quint32 draw = next();
    while (draw < refused)
        draw = next();
    return draw % n;
}

std::array<quint8, SecureRandom::MaxItems> SecureRandom::permutation(int count)
{
    assert(count >= 1 && count <= MaxItems);
    std::array<quint8, MaxItems> order;
    std::iota(order.begin(), order.end(), quint8(0));
    quint32 orders = 1; // count!, at most 9! = 362880
    for (int i = 2; i <= count; ++i)
        orders *= quint32(i);
    // Fisher–Yates, its swap choices being the mixed-radix digits of one
    // uniform draw below count!: digit i is uniform below i + 1 and the
    // digits are independent, so one draw orders the whole block.
    quint32 digits = bounded(orders);
    for (int i = count - 1; i > 0; --i) {
        const quint32 radix = quint32(i) + 1;
        std::swap(order[i], order[digits % radix]);
        digits /= radix;
    }
    return order;
}
