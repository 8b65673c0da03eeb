// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pngcompression.h"

#include <QList>
#include <QPair>
#include <QString>

class MonoRaster;
class QIODevice;

// Writes the raster as a PNG with libpng, row by row: one bit a pixel,
// palette index 0 white and 1 black, a pHYs chunk of dotsPerMetre where it
// is over 0, and the text entries (tEXt, or zTXt for 40 characters or more,
// or iTXt where a value is not printable Latin-1); compressed as noise, or
// as a picture where that makes it less than a quarter of its pixels' bytes.
// Throws std::runtime_error where the device cannot be written.
void writeOneBitPng(QIODevice &device, const MonoRaster &pixels, int dotsPerMetre,
                    const QList<QPair<QString, QString>> &texts);
