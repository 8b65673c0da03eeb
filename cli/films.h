// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sharefile.h"

#include <QList>
#include <QStringList>

// Films of one set, as the command line names them.
struct Films
{
    QList<ShareFile> films;
    QStringList names;
};

// Whether any of the shares is a film of a set.
bool anyFilm(const QList<ShareFile> &shares);

// The shares as films of one set, each film once and all of one size;
// throws FileError naming the first that is not.
Films filmsOfOneSet(const QList<ShareFile> &shares, const QStringList &names);

// "films 1, 3, 4 of a 3-of-5 set" or "films 1, 2 of a covered pair".
QString filmsNamed(const Films &films);
// Whether the films are enough to show the secret.
bool showTheSecret(const Films &films);

// The films stacked, black where any is.
MonoRaster stackFilms(const Films &films);
// The secret they hide, exactly: a pixel for each block. Throws
// std::runtime_error when they are too few.
MonoRaster revealFromFilms(const Films &films);
