// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngtones.h"

#include "bitorder.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// Sorts the pixels of decoded PNG rows into black, white and odd ones, and packs the black ones
// into 64-bit words. The constructor asks libpng once for the depth, colour type, palette and
// transparency, fills a table of tones for pixels of few bits, and picks how rows are read; read()
// then follows that choice for each row. Each of the three readers stops at the first odd pixel,
// so the words are complete just when the returned index is -1. That index and tone are what
// oddPixelError needs to word a refusal.
constexpr int WordBits = 64;

// Opacity is tested first, so a transparent black pixel counts as Transparent and not as Black.
Tone toneOf(bool opaque, bool black, bool white)
{
    if (!opaque)
        return Tone::Transparent;
    return black ? Tone::Black : white ? Tone::White : Tone::Grey;
}

// The bits of the last word of a row of `count` pixels that lie in it.
quint64 insideMask(int count)
{
    // For 70 pixels 6 lie in the last word and the mask is 0x3F. A multiple of 64 fills the word,
    // and is handled apart because shifting a 64-bit value by 64 is undefined.
    const int inside = count % WordBits;
    return inside == 0 ? ~quint64(0) : (quint64(1) << inside) - 1;
}

int firstBit(quint64 bits)
{
    // The builtin is undefined for 0, so callers must pass at least one set bit.
    return __builtin_ctzll(bits);
}

} // namespace

FileError oddPixelError(const QString &name, int x, int y, Tone tone)
{
    if (tone == Tone::Transparent)
        return FileError(name, QCoreApplication::translate("pngtones", "its pixel (%1, %2) is transparent or partly so; a share's pixels are opaque").arg(x).arg(y));
    return FileError(name, QCoreApplication::translate("pngtones", "its pixel (%1, %2) is neither pure black nor pure white; "
                                                                   "a lossy format such as JPEG cannot hold a share")
                               .arg(x)
                               .arg(y));
}

RowTones::RowTones(png_structp png, png_infop info)
{
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    tones.fill(Tone::Grey); // a palette index past the palette has no colour
    // png_get_tRNS leaves these as they are where the file has no tRNS chunk, so null and 0 stand
    // for no transparency.
    png_bytep keyAlpha = nullptr;
    int keyCount = 0;
    png_color_16p keyColour = nullptr;
    png_get_tRNS(png, info, &keyAlpha, &keyCount, &keyColour);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int entries = 0;
        png_get_PLTE(png, info, &palette, &entries);
        for (int i = 0; i < std::min(entries, int(tones.size())); ++i) {
            const png_color colour = palette[i];
            // tRNS may be shorter than the palette; entries past its end are opaque. An alpha of
            // 254 already counts as transparent.
            const bool opaque = !keyAlpha || i >= keyCount || keyAlpha[i] == 0xFF;
            tones[i] = toneOf(opaque, colour.red == 0 && colour.green == 0 && colour.blue == 0,
                              colour.red == 0xFF && colour.green == 0xFF && colour.blue == 0xFF);
        }
    } else if (type == PNG_COLOR_TYPE_GRAY && depth <= 8) {
        // At depth 2 the top is 3: value 0 is black, 3 is white, and 1 and 2 keep the Grey of the
        // fill.
        const int top = (1 << depth) - 1;
        tones[0] = Tone::Black;
        tones[top] = Tone::White;
        // Set after black and white so that transparency wins over both. A key above the top
        // matches no pixel, and could also index past the table.
        if (keyColour && keyColour->gray <= top)
            tones[keyColour->gray] = Tone::Transparent;
    }
    // Must come before the packing below: readOneBit needs rows still at eight pixels a byte.
    if (depth == 1) {
        kind = Kind::OneBit;
        return;
    }
    if (type == PNG_COLOR_TYPE_PALETTE || (type == PNG_COLOR_TYPE_GRAY && depth < 16)) {
        kind = Kind::Indexed;
        // libpng then spreads 2- and 4-bit pixels to a byte each without scaling them, so a byte
        // of the row is directly an index into tones.
        png_set_packing(png);
        return;
    }
    kind = Kind::Samples;
    colours = type & PNG_COLOR_MASK_COLOR ? 3 : 1;
    alpha = type & PNG_COLOR_MASK_ALPHA;
    wide = depth == 16;
    keyed = keyColour && !alpha;
    if (keyed) {
        key[0] = colours == 1 ? keyColour->gray : keyColour->red;
        key[1] = keyColour->green;
        key[2] = keyColour->blue;
    }
}

OddPixel RowTones::read(const png_byte *row, int count, quint64 *words) const
{
    if (kind == Kind::OneBit)
        return readOneBit(row, count, words);
    // readIndexed and readSamples just OR black bits in, so the words must start at zero;
    // readOneBit assigns whole words instead.
    std::fill_n(words, (count + WordBits - 1) / WordBits, 0);
    return kind == Kind::Indexed ? readIndexed(row, count, words) : readSamples(row, count, words);
}

// Eight bytes at a time: a pixel is black where its bit is 1 and value 1
// is black, or its bit is 0 and value 0 is.
OddPixel RowTones::readOneBit(const png_byte *row, int count, quint64 *words) const
{
    const auto where = [](Tone tone, auto is) { return is(tone) ? ~quint64(0) : 0; };
    const auto black = [](Tone tone) { return tone == Tone::Black; };
    const auto odd = [](Tone tone) { return tone != Tone::Black && tone != Tone::White; };
    // The masks are all ones or all zeros, so 64 pixels are sorted without a branch. With 0 white
    // and 1 black the words equal the bits; with 0 black and 1 white they are the bits inverted.
    const quint64 blackOnes = where(tones[1], black), blackZeros = where(tones[0], black);
    const quint64 oddOnes = where(tones[1], odd), oddZeros = where(tones[0], odd);
    const int bytes = (count + 7) / 8;
    const int wordCount = (count + WordBits - 1) / WordBits;
    for (int w = 0; w < wordCount; ++w) {
        quint64 packed = 0;
        // The last copy takes just the bytes left, so it does not read past the row: 70 pixels are
        // 9 bytes, and the second word copies 1.
        std::memcpy(&packed, row + 8 * w, std::min(8, bytes - 8 * w));
        // A PNG keeps the leftmost pixel in a byte's high bit; turning each byte round puts pixel
        // i in bit i.
        const quint64 bits = reversedInBytes(qFromLittleEndian(packed));
        // Without the mask, padding bits would count as black or odd pixels where value 0 is so.
        const quint64 inside = w == wordCount - 1 ? insideMask(count) : ~quint64(0);
        words[w] = ((bits & blackOnes) | (~bits & blackZeros)) & inside;
        const quint64 odds = ((bits & oddOnes) | (~bits & oddZeros)) & inside;
        if (odds != 0) {
            const int at = WordBits * w + firstBit(odds);
            return {at, tones[(bits >> (at % WordBits)) & 1]};
        }
    }
    return {};
}

OddPixel RowTones::readIndexed(const png_byte *row, int count, quint64 *words) const
{
    for (int i = 0; i < count; ++i) {
        const Tone tone = tones[row[i]];
        if (tone == Tone::Black)
            words[i / WordBits] |= quint64(1) << (i % WordBits);
        else if (tone != Tone::White)
            return {i, tone};
    }
    return {};
}

OddPixel RowTones::readSamples(const png_byte *row, int count, quint64 *words) const
{
    // The bool alpha adds 0 or 1: 16-bit colour with alpha takes (3 + 1) * 2 = 8 bytes a pixel.
    const int step = (colours + alpha) * (wide ? 2 : 1);
    for (int i = 0; i < count; ++i) {
        const Tone tone = sampleTone(row + i * step);
        if (tone == Tone::Black)
            words[i / WordBits] |= quint64(1) << (i % WordBits);
        else if (tone != Tone::White)
            return {i, tone};
    }
    return {};
}

Tone RowTones::sampleTone(const png_byte *pixel) const
{
    const quint32 top = wide ? 0xFFFF : 0xFF;
    // isKey starts as keyed, so without a key it stays false and the pixel is opaque.
    bool black = true, white = true, isKey = keyed;
    for (int c = 0; c < colours; ++c) {
        const quint32 value = sample(pixel, c);
        black = black && value == 0;
        white = white && value == top;
        isKey = isKey && value == key[c];
    }
    // The alpha sample follows the colours, so its channel number equals their count.
    const bool opaque = alpha ? sample(pixel, colours) == top : !isKey;
    return toneOf(opaque, black, white);
}

// Samples of 16 bits are stored high byte first.
quint32 RowTones::sample(const png_byte *pixel, int channel) const
{
    return wide ? quint32(pixel[2 * channel]) << 8 | pixel[2 * channel + 1] : pixel[channel];
}
