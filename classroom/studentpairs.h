// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "roster.h"

#include <QList>

// A student's pair of films: a key share of its own, fresh from the secure
// source, and the share 2 that, laid on it, shows the student's secret.
struct StudentPair
{
    Student student;
    MonoRaster key;
    MonoRaster share2;
};

// Every student's pair, each the size of the window's key share (or, for a
// random grid, of its message, a film pixel a secret pixel), the secret
// written in the window's text size. Every secret is checked before any key
// is made: throws RosterError naming the row of a secret that does not fit
// whole (and how much of it does) or that draws nothing black.
QList<StudentPair> studentPairs(const QList<Student> &students, bool randomGrid = false);

// The students' secrets as messages for a share of the window's key share's
// size, every one checked as studentPairs checks them, laid out `shift`
// pixels right of and below where the window lays out its text.
QList<MonoRaster> secretMessages(const QList<Student> &students, int shift = 0);
