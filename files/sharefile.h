// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileerror.h"
#include "outputfiles.h"
#include "monoraster.h"
#include "pixelsize.h"

#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>
#include <utility>

class QByteArray;

enum class ShareKind { Unknown, Key, Share2, Film };

// Which film of which set a film is: one of n films, any k of which
// stacked show the secret, or one of a covered pair, two films that each
// show a picture of their own.
struct FilmOfSet
{
    int number = 0; // from 1 to n
    int k = 0;
    int n = 0;
    bool covered = false;
    QString set; // the set's fingerprint, the same on each of its films and telling nothing of the secret
};

// A share as a file holds it.
struct ShareFile
{
    ShareFile(MonoRaster pixels = {}, ShareKind kind = ShareKind::Unknown, double pixelMm = 0, FilmOfSet film = {})
        : pixels(std::move(pixels)), kind(kind), pixelMm(pixelMm), film(std::move(film))
    {
    }

    MonoRaster pixels;
    ShareKind kind;
    double pixelMm; // the side of a pixel in millimetres; 0 where the file does not tell
    FilmOfSet film; // for a film
    bool randomGrid = false; // of a random grid, a pixel a secret pixel, not a block (see randomgrid.h)
};

// The side of a film's blocks in pixels: 2 or 3.
int blockSide(const FilmOfSet &film);


// Reads a share from a PNG, a BMP or the program's stored key-share form.
// A pixel counts by its colour, never by its palette index. Throws
// FileError naming `name` and the first fault: not a share format, a size
// outside 8 to 4000 or odd (read from the header, before any pixel is
// decoded), a truncated or corrupt file, a pixel neither pure black nor
// pure white, a block that is neither pattern (but in a random grid, which
// has none); for a film, entries that
// name no set Velunor makes, or a block with another number of black
// pixels than its set gives each.
ShareFile readShare(const QByteArray &data, const QString &name);
ShareFile readShareFile(const QString &path);

// Reads a share to encode with or to show as "Bild 1": any share but a
// share 2.
ShareFile readKeyShareFile(const QString &path);

// Writes a share so, with its kind and its pixel size, a key share readable
// by its owner alone.
void writeShareFile(OutputFiles &files, int index, const ShareFile &share);
void writeShareFile(const QString &path, const ShareFile &share, Existing existing = Existing::Keep);
// Writes shares together: if one cannot be written, none is replaced.
void writeShareFiles(const QList<QPair<QString, ShareFile>> &shares, Existing existing = Existing::Keep);
