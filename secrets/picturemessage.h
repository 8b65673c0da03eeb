// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

class QImage;
class QRect;
class QSize;
class QString;

// How a picture's greys become black and white: Qt's own dithering.
enum class Dither { Diffuse, Ordered, Threshold };

// What is done to a picture's greys before they are dithered.
struct Tones
{
    // Stretches the picture's levels: its darkest percent of pixels become
    // black and its lightest percent white, the rest spread between, so that
    // a dark photo does not dither to nearly all black.
    bool stretchLevels = true;
    bool invert = false; // black for white and white for black
};

// Where pictureMessage puts a picture of the given size in a message raster
// of size `message`: fitted into the part that share 2 encodes (from column
// and row `margin` to the end) with its aspect ratio kept, at least a pixel
// each way, and centred (any odd pixel left over lies right or below).
QRect pictureArea(const QSize &picture, const QSize &message, int margin);

// The picture's greys as pictureMessage dithers them, scaled into
// pictureArea, transparency as white, its tones prepared, on white: a
// Format_Grayscale8 picture of the given size.
QImage pictureGreys(const QImage &picture, const QSize &size, int margin, Tones tones = Tones());

// The picture as a message raster of the given size: scaled into
// pictureArea, transparency as white, its tones prepared, then reduced to
// black and white by Qt's dithering. The margins around it stay white.
MonoRaster pictureMessage(const QImage &picture, const QSize &size, int margin, Dither dither, Tones tones = Tones());

// The fraction of the pixels in `area` of the raster that are black.
double blackFraction(const MonoRaster &raster, const QRect &area);
