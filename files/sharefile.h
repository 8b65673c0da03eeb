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

class QByteArray;

enum class ShareKind { Unknown, Key, Share2 };

// A share as a file holds it.
struct ShareFile
{
    MonoRaster pixels;
    ShareKind kind = ShareKind::Unknown;
    double pixelMm = 0; // the side of a pixel in millimetres; 0 where the file does not tell
};


// Reads a share from a PNG, a BMP or the program's stored key-share form.
// A pixel counts by its colour, never by its palette index. Throws
// FileError naming `name` and the first fault: not a share format, a size
// outside 8 to 4000 or odd (read from the header, before any pixel is
// decoded), a truncated or corrupt file, a pixel neither pure black nor
// pure white, a block that is neither pattern.
ShareFile readShare(const QByteArray &data, const QString &name);
ShareFile readShareFile(const QString &path);

// Reads a share to encode with or to show as "Bild 1": any share but a
// share 2.
ShareFile readKeyShareFile(const QString &path);

// Writes a share so, with its kind and its pixel size.
void writeShareFile(const QString &path, const ShareFile &share, Existing existing = Existing::Keep);
// Writes shares together: if one cannot be written, none is replaced.
void writeShareFiles(const QList<QPair<QString, ShareFile>> &shares, Existing existing = Existing::Keep);
