// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outputfiles.h"

#include <QList>
#include <QPair>
#include <QString>

class MonoRaster;

// A one-bit picture to write: its pixels, which must outlive it, the side
// of a pixel in millimetres, the text entries that a PNG keeps, and whether
// it is a secret that only its owner may read.
struct MonoPicture
{
    const MonoRaster *pixels;
    double pixelMm;
    QList<QPair<QString, QString>> texts;
    bool secret = false;
};

// Writes the picture as file `index` of the group, a BMP where its name
// ends in ".bmp", else a one-bit PNG.
void writeMonoPicture(OutputFiles &files, int index, const MonoPicture &picture);

// Writes the pictures together, whole or not at all. An existing file is replaced only
// when `existing` says so.
void writeMonoPictures(const QStringList &paths, const QList<MonoPicture> &pictures, Existing existing);
void writeMonoPicture(const QString &path, const MonoRaster &picture, double pixelMm, Existing existing = Existing::Keep);
