// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <png.h>
#include <zlib.h>

// How a share file's pixels are compressed: zlib's level and strategy.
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
