// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

class QImage;
class QSize;
class QString;

// How a picture's greys become black and white: Qt's own dithering.
enum class Dither { Diffuse, Ordered, Threshold };

// Reads a picture in any format Qt reads (PNG, JPEG, GIF, BMP, SVG where
// Qt's SVG plugin is installed). Throws FileError when it cannot be read,
// also for a picture too large to decode safely, such as a picture bomb.
QImage readPicture(const QString &path);

// The picture as a message raster of the given size: fitted into the part
// that share 2 encodes (from column and row 3 to the end) with its aspect
// ratio kept, centred, transparency as white, then reduced to black and
// white by Qt's dithering.
MonoRaster pictureMessage(const QImage &picture, const QSize &size, Dither dither);
