// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The matching-films activity for a number of pairs: every film has a code
// of its own, and the films lie in a shuffled order, so that only stacking
// tells which two belong together. Film f is pair f's key share for f below
// the number of pairs, else pair (f − pairs)'s share 2.
struct MatchActivity
{
    QStringList codes;      // film f's code
    std::vector<int> order; // the films in the order of the pages
};

// Letters and digits that no one mistakes for one another when read aloud
// or off a film: no 0/O, 1/I/L, 2/Z, 5/S, 8/B.
constexpr char CodeAlphabet[] = "ACDEFGHJKMNPQRTUVWXY345679";
constexpr int CodeLength = 6;

// A new activity: codes drawn from the secure source, each one uniformly
// from all codes of CodeLength and none twice, and an order drawn from it
// uniformly, so that neither tells which films match.
MatchActivity newMatchActivity(int pairs);
