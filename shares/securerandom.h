// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>

// The one place the program draws randomness, for key shares and films
// alike: the operating system's cryptographically secure source
// (QRandomGenerator::system()), fetched in bulk so that dealing millions of
// pixels costs a system call per few thousand draws, not one per pixel.
class SecureRandom
{
public:
    // The most items permutation() orders: the 3 × 3 block's subpixels.
    static constexpr int MaxItems = 9;

    // Fills `count` words with fresh bits straight from the source.
    static void fill(quint32 *words, std::size_t count);

    quint32 next();
    // Uniform in 0 to n − 1 (n ≥ 1), without the bias of a plain remainder.
    quint32 bounded(quint32 n);
    // A uniformly random order of 0 to count − 1 (count from 1 to MaxItems)
    // in the first `count` entries; the rest mean nothing.
    std::array<quint8, MaxItems> permutation(int count);

private:
    static constexpr int BufferWords = 1024;
    std::array<quint32, BufferWords> buffer;
    int used = BufferWords; // words of `buffer` already handed out
};
