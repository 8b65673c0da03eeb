// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fileerror.h"

#include <QtGlobal>
#include <array>
#include <png.h>

// How the pixels of a PNG count for a share: by their colour and opacity,
// never by a palette index. A pixel is black where it is opaque pure black
// and white where it is opaque pure white, at the file's own depth (a
// 16-bit grey one step from white is neither); every other pixel is odd.
enum class Tone : quint8 { White, Black, Transparent, Grey };

// The refusal of the file `name` for its pixel (x, y) of that tone, which
// is neither black nor white.
FileError oddPixelError(const QString &name, int x, int y, Tone tone);

// The first odd pixel of a row, if any.
struct OddPixel
{
    int at = -1; // its index in the row; -1 where there is none
    Tone tone = Tone::White;
};

// Turns the decoded rows of one PNG into black bits. Made after
// png_read_info, before png_read_update_info, since it sets the transforms
// it reads rows with: one-bit rows as libpng gives them, two- to eight-bit
// palette and grey rows a byte a pixel, deeper pixels as their samples.
class RowTones
{
public:
    RowTones(png_structp png, png_infop info);

    // The `count` pixels of a row as black bits, pixel i in bit i % 64 of
    // words[i / 64], (count + 63) / 64 words; and the first odd pixel.
    OddPixel read(const png_byte *row, int count, quint64 *words) const;

private:
    OddPixel readOneBit(const png_byte *row, int count, quint64 *words) const;
    OddPixel readIndexed(const png_byte *row, int count, quint64 *words) const;
    OddPixel readSamples(const png_byte *row, int count, quint64 *words) const;
    Tone sampleTone(const png_byte *pixel) const;
    quint32 sample(const png_byte *pixel, int channel) const;

    enum class Kind { OneBit, Indexed, Samples } kind;
    std::array<Tone, 256> tones; // of each value, for one-bit and indexed rows
    // For rows of samples:
    int colours = 1;     // 1 for grey, 3 for red, green and blue
    bool alpha = false;  // whether an alpha sample follows them
    bool wide = false;   // 16 bits a sample, else 8
    bool keyed = false;  // whether one colour (tRNS) is transparent
    quint32 key[3] = {}; // that colour's samples
};
