// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngwriter.h"

#include "bitorder.h"
#include "monoraster.h"
#include "pngerrors.h"

#include <QIODevice>
#include <QtEndian>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Encodes a one-bit raster as a PNG in memory and hands the finished bytes to a device in one
// write. The text pairs first become libpng entries that point into byte arrays held by
// writeOneBitPng, which keeps both alive through one or two encodings. libpng's output is appended
// to a byte array, and its failures come back as an empty array with a message, which turns into
// an exception after the libpng structures are destroyed. So the device receives nothing unless an
// encoding has succeeded.
constexpr int MaxKeyBytes = 79;          // a PNG text key's longest
constexpr int CompressedTextLength = 40; // values this long or longer are compressed

void writeData(png_structp write, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(write))->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// There is nothing to flush in memory, but the function must be given: for a null one libpng uses
// its own, which takes the io pointer for a FILE.
void flushData(png_structp) {}

// Whether a value needs iTXt: a character past Latin-1, or a control
// character but a line break.
bool needsUtf8(const QString &value)
{
    // These are UTF-16 units; a character beyond 0xFFFF comes as two surrogates, both above 0xFF,
    // and so needs iTXt too.
    for (const QChar c : value)
        if (c.unicode() > 0xFF || (c.unicode() < 0x20 && c != QLatin1Char('\n')) || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            return true;
    return false;
}

// The entries as libpng takes them, pointing into `bytes`, which must outlive them.
std::vector<png_text> pngTexts(const QList<QPair<QString, QString>> &texts, std::vector<QByteArray> &bytes)
{
    // Entry i has its key at 2 * i and its value at 2 * i + 1, so `bytes` must come in empty. It
    // is filled completely before any pointer into it is taken.
    for (const auto &[key, value] : texts) {
        bytes.push_back(key.left(MaxKeyBytes).toLatin1());
        bytes.push_back(needsUtf8(value) ? value.toUtf8() : value.toLatin1());
    }
    // Value-initialised, so the language fields of iTXt entries are null, which libpng takes as
    // empty.
    std::vector<png_text> entries(std::size_t(texts.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString &value = texts[qsizetype(i)].second;
        // Counted in UTF-16 units of the value, not in its encoded bytes.
        const bool compressed = value.size() >= CompressedTextLength;
        png_text &entry = entries[i];
        entry.key = bytes[2 * i].data();
        entry.text = bytes[2 * i + 1].data();
        if (needsUtf8(value)) {
            entry.compression = compressed ? PNG_ITXT_COMPRESSION_zTXt : PNG_ITXT_COMPRESSION_NONE;
            entry.itxt_length = std::size_t(bytes[2 * i + 1].size());
        } else {
            entry.compression = compressed ? PNG_TEXT_COMPRESSION_zTXt : PNG_TEXT_COMPRESSION_NONE;
            entry.text_length = std::size_t(bytes[2 * i + 1].size());
        }
    }
    return entries;
}

// Row y of the raster as a PNG packs it, eight pixels a byte from the high bit down.
void packRow(const MonoRaster &pixels, int y, std::vector<png_byte> &row)
{
    const quint64 *words = pixels.row(y);
    for (int w = 0; w < pixels.wordsPerRow(); ++w) {
        // Pixel 0 is bit 0 of the word but the high bit of the first byte in a PNG. With pixels 0
        // and 9 black, the word 0x201 gives the bytes 0x80 and 0x40.
        const quint64 bytes = qToLittleEndian(reversedInBytes(words[w]));
        std::memcpy(row.data() + 8 * w, &bytes, 8);
    }
}

// The PNG, or an empty array where libpng fails, with its message in `failure`.
QByteArray encoded(const MonoRaster &pixels, int dotsPerMetre, std::vector<png_text> &entries, PngCompression compression,
                   PngFailure &failure)
{
    png_structp write = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, pngFailed, pngWarned);
    png_infop info = write ? png_create_info_struct(write) : nullptr;
    // Covers a failure of either creation; the destroy call accepts a null write structure.
    if (!info) {
        png_destroy_write_struct(&write, nullptr);
        std::strncpy(failure.message, "there is not enough memory to write it", sizeof failure.message - 1);
        return {};
    }
    QByteArray png;
    std::vector<png_byte> row(std::size_t(pixels.wordsPerRow()) * 8); // whole words, more than the row's bytes
    const bool written = runPng(write, [&] {
        png_set_write_fn(write, &png, writeData, flushData);
        png_set_IHDR(write, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 1, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Index 1 is black, as a set bit is in the raster, so rows need no inversion.
        png_color palette[2] = {{0xFF, 0xFF, 0xFF}, {0, 0, 0}};
        png_set_PLTE(write, info, palette, 2);
        if (dotsPerMetre > 0)
            png_set_pHYs(write, info, png_uint_32(dotsPerMetre), png_uint_32(dotsPerMetre), PNG_RESOLUTION_METER);
        if (!entries.empty())
            png_set_text(write, info, entries.data(), int(entries.size()));
        // The compression settings and the filter must be in place before the rows are written.
        png_set_compression_level(write, compression.level);
        png_set_compression_strategy(write, compression.strategy);
        png_set_filter(write, PNG_FILTER_TYPE_BASE, PngRowFilter);
        png_write_info(write, info);
        for (int y = 0; y < pixels.height(); ++y) {
            packRow(pixels, y, row);
            png_write_row(write, row.data());
        }
        png_write_end(write, info);
    });
    png_destroy_write_struct(&write, &info);
    // A failed run may have left part of a PNG in the array, so its bytes are dropped.
    return written ? png : QByteArray();
}

} // namespace

void writeOneBitPng(QIODevice &device, const MonoRaster &pixels, int dotsPerMetre, const QList<QPair<QString, QString>> &texts)
{
    std::vector<QByteArray> textBytes;
    std::vector<png_text> entries = pngTexts(texts, textBytes);
    PngFailure failure;
    QByteArray png = encoded(pixels, dotsPerMetre, entries, NoiseCompression, failure);
    // Rows round up to whole bytes: 10 pixels take 17 / 8 = 2. The cast comes first so that the
    // product is computed in 64 bits.
    const qint64 pixelBytes = qint64(pixels.width() + 7) / 8 * pixels.height();
    // The size of the first encoding decides. A 400 × 400 raster has 20000 pixel bytes, so a
    // result under 5000 is encoded again. The second result replaces the first without a
    // comparison, and if it fails the empty array leads to the throw below. The entries can be
    // used twice because png_set_text copies their strings.
    if (!png.isEmpty() && png.size() < pixelBytes / 4)
        png = encoded(pixels, dotsPerMetre, entries, PictureCompression, failure);
    if (png.isEmpty())
        throw std::runtime_error(failure.message);
    // A short write counts as a failure, just as the -1 of an error does.
    if (device.write(png) != png.size())
        throw std::runtime_error(device.errorString().toStdString());
}
