// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outputfiles.h"

#include <QList>
#include <QPair>
#include <QString>

class MonoRaster;

// A one-bit picture to write: its pixels, which must outlive it, the side
// of a pixel in millimetres, and the text entries that a PNG keeps.
struct MonoPicture
{
    const MonoRaster *pixels;
    double pixelMm;
    QList<QPair<QString, QString>> texts;
};

// Writes the pictures together, whole or not at all: a BMP where a name
// ends in ".bmp", else a one-bit PNG. An existing file is replaced only
// when `existing` says so.
void writeMonoPictures(const QStringList &paths, const QList<MonoPicture> &pictures, Existing existing);
void writeMonoPicture(const QString &path, const MonoRaster &picture, double pixelMm, Existing existing = Existing::Keep);
