// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <png.h>
#include <zlib.h>

class MonoRaster;
class QIODevice;

// How a PNG's pixels are compressed: zlib's level and strategy.
struct PngCompression
{
    int level;
    int strategy;
};

// Shares, films and their stacks are noise, blocks drawn at random, in
// which nothing but runs repeats: run-length matching codes them smaller
// than deflate's full search does, in a fraction of its time.
constexpr PngCompression NoiseCompression = {1, Z_RLE};
// A picture that runs shrink below a quarter, such as a revealed secret,
// repeats whole stretches of rows, which the full search finds; it is
// quick to search, having few distinct stretches.
constexpr PngCompression PictureCompression = {Z_DEFAULT_COMPRESSION, Z_DEFAULT_STRATEGY};
// One-bit rows are stored as they are: no filter predicts noise, and the
// filters work on whole bytes, eight pixels.
constexpr int PngRowFilter = PNG_FILTER_NONE;

// Writes the raster as a PNG with libpng, row by row: one bit a pixel,
// palette index 0 white and 1 black, a pHYs chunk of dotsPerMetre where it
// is over 0, and the text entries (tEXt, or zTXt for 40 characters or more,
// or iTXt where a value is not printable Latin-1); compressed as noise, or
// as a picture where that makes it less than a quarter of its pixels' bytes.
// Throws std::runtime_error where the device cannot be written.
void writeOneBitPng(QIODevice &device, const MonoRaster &pixels, int dotsPerMetre,
                    const QList<QPair<QString, QString>> &texts);
