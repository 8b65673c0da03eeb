// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

// A k-of-n set of films: any k of the n films stacked show the secret, fewer
// show nothing of it. Each secret pixel becomes a side × side block of film
// pixels, its subpixels numbered j = 0 to side² − 1 with subpixel j at
// (j % side, j / side) in the block.
//
// The block of a film comes from a row of a basis matrix: `white` for a
// white secret pixel, `black` for a black one, row i for film i (0-based).
// A row holds one bit per column, bit j set for a black column j. Of the
// side² columns the construction uses the first m; the rest are white in
// both matrices and are shuffled with the others, so that every subpixel of
// a film is as likely to be black.

// The most films a set has.
constexpr int MaxFilms = 9;

using BasisMatrix = std::vector<quint16>;

struct Scheme
{
    int k = 0;    // films that show the secret together, 2 to 4
    int n = 0;    // films in the set, k to MaxFilms
    int m = 0;    // columns the construction uses, at most side²
    int side = 0; // film pixels on a side of a block: 2 when m ≤ 4, else 3
    BasisMatrix white;
    BasisMatrix black;
};

// The set of n films that any k of show the secret. Throws
// std::invalid_argument naming the sets there are for any other k and n.
Scheme thresholdScheme(int k, int n);

// How many of a block's side² subpixels are black in the stack of some
// films of a set, for a white and for a black secret pixel. Shuffling a
// block's columns moves its black subpixels but keeps their number, so
// every block of one colour has the same count.
struct StackWeights
{
    int white = 0;
    int black = 0;
};

// For the films numbered in `films` (0-based, distinct, at least one).
// Throws std::invalid_argument for a number that is not a film of the set.
StackWeights stackWeights(const Scheme &scheme, const std::vector<int> &films);

// Two films that each show a cover picture of their own and stacked show
// the secret, in 2 × 2 blocks of 4 columns: a film's block has 2 black
// subpixels under a white cover pixel and 3 under a black one; the stack
// has 3 for a white secret pixel and all 4 for a black one.
constexpr int CoveredSide = 2;

struct CoveredRows
{
    quint16 film1 = 0;
    quint16 film2 = 0;
};

// The rows for one secret pixel under one pixel of each cover.
CoveredRows coveredRows(bool secretBlack, bool cover1Black, bool cover2Black);
