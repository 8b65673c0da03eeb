// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "roster.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// The matching-films activity for a class: a film for every student, each
// labelled with a code of its own, the films lying in a shuffled order, so
// that only stacking tells which films belong together. The students are
// put in groups at random: groups of two, a key share and its share 2, and
// where the class is odd, one group of three, a set of three films any two
// of which show the group's secret. As random grids, a film pixel a secret
// pixel, the group of three shows its secret only all three together.
struct MatchGroup
{
    QList<int> students;     // in the roster's order
    QString secret;
    QList<MonoRaster> films; // the film of each student, in the same order
};

struct MatchActivity
{
    QList<MatchGroup> groups;
    QStringList codes;      // student s's film's code, in the roster's order
    std::vector<int> order; // the students whose films the pages show, in the pages' order
    bool randomGrid = false;
};

// Letters and digits that no one mistakes for one another when read aloud
// or off a film: no 0/O, 1/I/L, 2/Z, 5/S, 8/B.
constexpr char CodeAlphabet[] = "ACDEFGHJKMNPQRTUVWXY345679";
constexpr int CodeLength = 6;

// The fewest students an activity has: one group.
constexpr int FewestMatchStudents = 2;

// Codes for `films` films, each drawn uniformly from all codes of
// CodeLength and none twice, and an order of the films drawn uniformly, all
// from the secure source, so that neither tells which films match.
MatchActivity newMatchCodes(int films);

// The students of the roster put in groups, each group's secret the first
// of its members' (in the roster's order) or, where the roster gives none,
// the next of `secrets`, and its films made with keys fresh from the secure
// source. Every secret is checked before any film is made: throws
// RosterError as studentPairs does.
MatchActivity newMatchActivity(const QList<Student> &students, const QStringList &secrets, bool randomGrid = false);

// How many groups a class of `students` makes.
int matchGroupCount(int students);

// Secrets of two words and a number, "Moon 37 Gate", from the word list of
// the language the sheets are printed in.
QStringList drawnSecrets(int count);
