// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outputfiles.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

class MonoRaster;

// A one-bit picture of the raster, index 0 white and 1 black, whose
// resolution says that a pixel is pixelMm wide, with the text entries that
// a PNG keeps.
QImage monoImage(const MonoRaster &picture, double pixelMm, const QList<QPair<QString, QString>> &texts = {});

// Writes the pictures together, whole or not at all: a BMP where a name
// ends in ".bmp", else a PNG. An existing file is replaced only when
// `existing` says so.
void writeMonoImages(const QStringList &paths, const QList<QImage> &images, Existing existing);
void writeMonoPicture(const QString &path, const MonoRaster &picture, double pixelMm, Existing existing = Existing::Keep);
