// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRgb>
#include <QtGlobal>
#include <cassert>
#include <vector>

// A black-and-white raster: the key share, share 2 and the message raster.
//
// Pixel (x, y) counts x from the left edge and y from the top row. A pixel
// reads as an RGB colour, exactly 0xFFFFFF for white or 0x000000 for black;
// a write of any colour other than exactly white makes the pixel black.
//
// Pixels are packed 64 to a word, pixel x of a row in bit x % 64 of word
// x / 64, a set bit for black. Bits past the right edge are always 0, so
// whole-word operations on rows never need to mask them: every write goes
// through setPixel or setWord, which keep them so.
class MonoRaster
{
public:
    static constexpr QRgb White = 0xFFFFFF;
    static constexpr QRgb Black = 0x000000;

    MonoRaster() = default;
    // A width × height raster, every pixel white.
    MonoRaster(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    int wordsPerRow() const { return stride; }

    QRgb pixel(int x, int y) const { return isBlack(x, y) ? Black : White; }
    void setPixel(int x, int y, QRgb colour);
    bool isBlack(int x, int y) const;

    const quint64 *row(int y) const
    {
        assert(y >= 0 && y < h);
        return bits.data() + std::size_t(y) * stride;
    }
    quint64 word(int y, int index) const { return row(y)[index]; }
    // Sets word `index` of row y, its pixels 64·index to 64·index + 63;
    // bits past the right edge are dropped.
    void setWord(int y, int index, quint64 pixels)
    {
        assert(y >= 0 && y < h && index >= 0 && index < stride);
        bits[std::size_t(y) * stride + index] = pixels & insideMask(index);
    }

    int blackCount() const;

    // Blackens every pixel on which a black pixel of `ink` lands, laid with
    // its top-left pixel at `at`; what of it falls outside is dropped.
    void blacken(const MonoRaster &ink, QPoint at);

    bool operator==(const MonoRaster &other) const;
    bool operator!=(const MonoRaster &other) const { return !(*this == other); }

    // The bits of word `index` whose pixels lie inside the row.
    quint64 insideMask(int index) const
    {
        const int inside = w - 64 * index;
        return inside >= 64 ? ~quint64(0) : (quint64(1) << inside) - 1;
    }

private:
    int w = 0;
    int h = 0;
    int stride = 0; // words per row
    std::vector<quint64> bits;
};
