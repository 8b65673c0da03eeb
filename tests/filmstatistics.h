// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measures of dealt films, for films made in memory and films read from
// files alike. A film is made of side × side blocks, block (x, y) with its
// top-left pixel at (side·x, side·y); block (x, y) belongs to pixel (x, y)
// of the secret or of a cover.

#include "monoraster.h"
#include "sharestack.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <bitset>
#include <cassert>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

// Which blocks a measure counts, by block coordinates.
using BlockSelection = std::function<bool(int x, int y)>;

// The pixels of block (x, y) of a film, pixel (side·x + j % side, side·y + j / side) in bit j.
inline quint64 blockPixels(const MonoRaster &film, int side, int x, int y)
{
    quint64 pixels = 0;
    for (int j = 0; j < side * side; ++j)
        if (film.isBlack(side * x + j % side, side * y + j / side))
            pixels |= quint64(1) << j;
    return pixels;
}

// The films laid over each other: black where any is.
inline MonoRaster stackOfFilms(const std::vector<MonoRaster> &films)
{
    MonoRaster stack = films.at(0);
    for (std::size_t i = 1; i < films.size(); ++i)
        stack = stackShares(stack, films[i]);
    return stack;
}

// The share of black pixels in the selected blocks of a film; 0 when none is selected.
inline double blackFraction(const MonoRaster &film, int side, const BlockSelection &counted)
{
    qint64 black = 0;
    qint64 pixels = 0;
    for (int y = 0; y < film.height() / side; ++y)
        for (int x = 0; x < film.width() / side; ++x)
            if (counted(x, y)) {
                black += qint64(std::bitset<64>(blockPixels(film, side, x, y)).count());
                pixels += side * side;
            }
    return pixels ? double(black) / double(pixels) : 0;
}

// How much darker a stack is where the secret is black than where it is
// white: the black fraction of the blocks of black secret pixels less that
// of the blocks of white ones.
inline double secretContrast(const MonoRaster &stack, int side, const MonoRaster &secret)
{
    const auto black = [&](int x, int y) { return secret.isBlack(x, y); };
    const auto white = [&](int x, int y) { return !secret.isBlack(x, y); };
    return blackFraction(stack, side, black) - blackFraction(stack, side, white);
}

// How often each block pattern occurs in the selected blocks. With several
// films the pattern is the joint one: film f's block in bits f·side² on.
using PatternCounts = std::map<quint64, qint64>;

inline PatternCounts blockPatterns(const std::vector<MonoRaster> &films, int side, const BlockSelection &counted)
{
    assert(films.size() * side * side <= 64);
    PatternCounts counts;
    const MonoRaster &first = films.at(0);
    for (int y = 0; y < first.height() / side; ++y)
        for (int x = 0; x < first.width() / side; ++x) {
            if (!counted(x, y))
                continue;
            quint64 pattern = 0;
            for (std::size_t f = 0; f < films.size(); ++f)
                pattern |= blockPixels(films[f], side, x, y) << (f * side * side);
            ++counts[pattern];
        }
    return counts;
}

// Q(s, x) = Γ(s, x) / Γ(s), the regularised upper incomplete gamma
// function, as Numerical Recipes (§6.2) computes it: by the series of
// P = 1 − Q for x < s + 1, else by Q's continued fraction (modified Lentz),
// each to double precision.
inline double upperRegularisedGamma(double s, double x)
{
    if (x <= 0)
        return 1;
    constexpr double Epsilon = 1e-15;
    constexpr double Tiny = 1e-300; // keeps Lentz's divisions away from 0
    const double front = std::exp(-x + s * std::log(x) - std::lgamma(s));
    if (x < s + 1) {
        double term = 1 / s;
        double sum = term;
        for (double a = s + 1; std::fabs(term) > std::fabs(sum) * Epsilon; a += 1) {
            term *= x / a;
            sum += term;
        }
        return 1 - front * sum;
    }
    double b = x + 1 - s;
    double c = 1 / Tiny;
    double d = 1 / b;
    double fraction = d;
    for (int i = 1; i < 10000; ++i) {
        const double a = -i * (i - s);
        b += 2;
        d = a * d + b;
        d = std::fabs(d) < Tiny ? Tiny : d;
        c = b + a / c;
        c = std::fabs(c) < Tiny ? Tiny : c;
        d = 1 / d;
        fraction *= d * c;
        if (std::fabs(d * c - 1) < Epsilon)
            break;
    }
    return front * fraction;
}

// The chance of a chi-square statistic at least this large with `degrees` degrees of freedom.
inline double chiSquarePValue(double statistic, int degrees)
{
    return degrees > 0 ? upperRegularisedGamma(degrees / 2.0, statistic / 2.0) : 1;
}

// The p-value of the chi-square test that two samples of block patterns
// come from one distribution (a 2 × c contingency table, c − 1 degrees of
// freedom). Patterns expected fewer than 5 times in either sample are
// pooled into one category, where the approximation would not hold alone.
inline double samePatternsPValue(const PatternCounts &a, const PatternCounts &b)
{
    const auto countIn = [](const PatternCounts &counts, quint64 pattern) {
        const auto found = counts.find(pattern);
        return found == counts.end() ? qint64(0) : found->second;
    };
    qint64 totals[2] = {0, 0};
    PatternCounts both;
    for (const auto &[pattern, count] : a) {
        both[pattern] += count;
        totals[0] += count;
    }
    for (const auto &[pattern, count] : b) {
        both[pattern] += count;
        totals[1] += count;
    }
    const double all = double(totals[0] + totals[1]);
    if (totals[0] == 0 || totals[1] == 0)
        return 1;
    const double rarest = std::min(totals[0], totals[1]) / all;
    std::vector<std::array<qint64, 2>> categories;
    std::array<qint64, 2> pooled = {0, 0};
    for (const auto &[pattern, count] : both) {
        const std::array<qint64, 2> observed = {countIn(a, pattern), countIn(b, pattern)};
        if (count * rarest < 5) {
            pooled[0] += observed[0];
            pooled[1] += observed[1];
        } else {
            categories.push_back(observed);
        }
    }
    if (pooled[0] + pooled[1] > 0)
        categories.push_back(pooled);
    double statistic = 0;
    for (const auto &observed : categories)
        for (int s = 0; s < 2; ++s) {
            const double expected = double(observed[0] + observed[1]) * double(totals[s]) / all;
            statistic += (observed[s] - expected) * (observed[s] - expected) / expected;
        }
    return chiSquarePValue(statistic, int(categories.size()) - 1);
}
