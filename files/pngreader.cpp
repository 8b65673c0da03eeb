// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngreader.h"

#include "fileerror.h"
#include "pngerrors.h"
#include "pngtones.h"

#include <QCoreApplication>
#include <climits>
#include <cstring>
#include <vector>

struct PngReader::Png
{
    explicit Png(const QByteArray &data) : data(data) {}
    ~Png() { png_destroy_read_struct(&read, &info, &endInfo); }

    png_structp read = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr; // the chunks after the pixels
    const QByteArray &data;
    qsizetype at = 0; // the next byte that libpng reads
    PngFailure failure;
};

namespace {

constexpr int WordBits = 64;
constexpr int MaxBytesPerPixel = 8; // 16-bit red, green, blue and alpha
// Larger than any size a header may declare: the caller checks the picture's
// size, with a message of its own, before any pixel is decoded.
constexpr png_uint_32 AnySide = 0x7FFFFFFF;

void readData(png_structp read, png_bytep out, size_t length)
{
    auto *png = static_cast<PngReader::Png *>(png_get_io_ptr(read));
    if (length > size_t(png->data.size() - png->at))
        png_error(read, "the file ends early");
    std::memcpy(out, png->data.constData() + png->at, length);
    png->at += qsizetype(length);
}

// Where the rows of one Adam7 pass lie in the picture, or the whole
// picture's rows for a file that is not interlaced.
struct Pass
{
    int columns, rows;
    int x0, y0, dx, dy;
};

Pass passOf(bool interlaced, int pass, png_uint_32 width, png_uint_32 height)
{
    if (!interlaced)
        return {int(width), int(height), 0, 0, 1, 1};
    return {int(PNG_PASS_COLS(width, pass)), int(PNG_PASS_ROWS(height, pass)), int(PNG_PASS_START_COL(pass)),
            int(PNG_PASS_START_ROW(pass)), int(PNG_PASS_COL_OFFSET(pass)), int(PNG_PASS_ROW_OFFSET(pass))};
}

// Puts the black bits of a pass's row where its pixels lie in the picture:
// a whole row at once where the file is not interlaced.
void place(const std::vector<quint64> &words, const Pass &pass, int y, MonoRaster &pixels)
{
    if (pass.dx == 1) {
        for (int w = 0; w < pixels.wordsPerRow(); ++w)
            pixels.setWord(y, w, words[std::size_t(w)]);
        return;
    }
    for (int i = 0; i < pass.columns; ++i)
        if ((words[std::size_t(i / WordBits)] >> (i % WordBits)) & 1)
            pixels.setPixel(pass.x0 + i * pass.dx, y, MonoRaster::Black);
}

// The first odd pixel in rows from the top, as the passes find them.
struct FirstOdd
{
    int x = -1, y = -1;
    Tone tone = Tone::White;

    void keep(int atX, int atY, Tone atTone)
    {
        if (y < 0 || atY < y || (atY == y && atX < x))
            *this = {atX, atY, atTone};
    }
};

} // namespace

PngReader::PngReader(const QByteArray &data, const QString &name)
    : png(std::make_unique<Png>(data)), name(name)
{
    png->read = png_create_read_struct(PNG_LIBPNG_VER_STRING, &png->failure, pngFailed, pngWarned);
    if (png->read) {
        png->info = png_create_info_struct(png->read);
        png->endInfo = png_create_info_struct(png->read);
    }
    if (!png->info || !png->endInfo)
        throw FileError(name, QCoreApplication::translate("pngreader", "there is not enough memory to read it"));
    png_set_read_fn(png->read, png.get(), readData);
    png_set_user_limits(png->read, AnySide, AnySide);
    // Reads files whose zlib stream declares too small a window, as other readers do.
    png_set_option(png->read, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
    if (!runPng(png->read, [this] { png_read_info(png->read, png->info); }))
        throw FileError(name, QCoreApplication::translate("pngreader", "its header is truncated or corrupt (%1)").arg(QString::fromUtf8(png->failure.message)));
    readTexts(false);
}

PngReader::~PngReader() = default;

QSize PngReader::size() const
{
    return QSize(int(png_get_image_width(png->read, png->info)), int(png_get_image_height(png->read, png->info)));
}

MonoRaster PngReader::pixels()
{
    const png_uint_32 width = png_get_image_width(png->read, png->info);
    const png_uint_32 height = png_get_image_height(png->read, png->info);
    const bool interlaced = png_get_interlace_type(png->read, png->info) == PNG_INTERLACE_ADAM7;
    MonoRaster pixels{int(width), int(height)};
    const RowTones tones(png->read, png->info);
    std::vector<png_byte> row(std::size_t(width) * MaxBytesPerPixel);
    std::vector<quint64> words(std::size_t(pixels.wordsPerRow()));
    FirstOdd odd;
    const auto readRows = [&] {
        png_read_update_info(png->read, png->info);
        for (int p = 0; p < (interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++p) {
            const Pass pass = passOf(interlaced, p, width, height);
            for (int r = 0; pass.columns > 0 && r < pass.rows; ++r) {
                png_read_row(png->read, row.data(), nullptr);
                const int y = pass.y0 + r * pass.dy;
                const OddPixel found = tones.read(row.data(), pass.columns, words.data());
                if (found.at >= 0)
                    odd.keep(pass.x0 + found.at * pass.dx, y, found.tone);
                if (!interlaced && odd.y >= 0)
                    return; // the first odd pixel in rows from the top
                place(words, pass, y, pixels);
            }
        }
    };
    const bool read = runPng(png->read, readRows);
    if (read && odd.y >= 0)
        throw oddPixelError(name, odd.x, odd.y, odd.tone);
    if (!read || !runPng(png->read, [this] { png_read_end(png->read, png->endInfo); }))
        throw FileError(name, QCoreApplication::translate("pngreader", "it is truncated or corrupt (%1)").arg(QString::fromUtf8(png->failure.message)));
    readTexts(true);
    return pixels;
}

int PngReader::dotsPerMetre() const
{
    const png_uint_32 dots = png_get_x_pixels_per_meter(png->read, png->info);
    return dots <= INT_MAX ? int(dots) : 0;
}

// Keys are Latin-1; values too but in iTXt chunks, which are UTF-8.
void PngReader::readTexts(bool afterPixels)
{
    png_textp text = nullptr;
    int count = 0;
    png_get_text(png->read, afterPixels ? png->endInfo : png->info, &text, &count);
    for (int i = 0; i < count; ++i) {
        const png_text &entry = text[i];
        entries.insert(QString::fromLatin1(entry.key),
                       entry.itxt_length > 0 ? QString::fromUtf8(entry.text, qsizetype(entry.itxt_length))
                                             : QString::fromLatin1(entry.text, qsizetype(entry.text_length)));
    }
}
