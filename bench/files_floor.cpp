// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of velunor-shares on share files: a small program that does
// with libpng directly, at the level and filter that share files are
// written with, the least that a subcommand must do with files, so that
// both are measured alike, as whole processes.
//   files_floor union A B OUT   reads two one-bit PNGs row by row and
//                               writes their rows' union (stack, reveal,
//                               encode with a --key file)
//   files_floor noise SIDE OUT  writes a key share's rows of SIDE × SIDE
//                               pixels from a fast generator (key)
#include "pngcompression.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// libpng's errors end the program: its inputs are files the command made.
void failed(png_structp, png_const_charp message)
{
    std::fprintf(stderr, "files_floor: %s\n", message);
    std::exit(1);
}

struct Rows
{
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::size_t bytesPerRow = 0;
    std::vector<png_byte> bytes;
};

Rows readRows(const char *path)
{
    FILE *file = std::fopen(path, "rb");
    if (!file)
        failed(nullptr, "an input cannot be read");
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
    png_infop info = png_create_info_struct(read);
    png_init_io(read, file);
    png_read_info(read, info);
    Rows rows;
    rows.width = png_get_image_width(read, info);
    rows.height = png_get_image_height(read, info);
    rows.bytesPerRow = png_get_rowbytes(read, info);
    rows.bytes.resize(rows.bytesPerRow * rows.height);
    for (png_uint_32 y = 0; y < rows.height; ++y)
        png_read_row(read, rows.bytes.data() + y * rows.bytesPerRow, nullptr);
    png_read_end(read, nullptr);
    png_destroy_read_struct(&read, &info, nullptr);
    std::fclose(file);
    return rows;
}

void writeRows(const char *path, const Rows &rows)
{
    FILE *file = std::fopen(path, "wb");
    if (!file)
        failed(nullptr, "the output cannot be written");
    png_structp write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
    png_infop info = png_create_info_struct(write);
    png_init_io(write, file);
    png_set_IHDR(write, info, rows.width, rows.height, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[2] = {{0xFF, 0xFF, 0xFF}, {0, 0, 0}};
    png_set_PLTE(write, info, palette, 2);
    png_set_compression_level(write, NoiseCompression.level);
    png_set_compression_strategy(write, NoiseCompression.strategy);
    png_set_filter(write, PNG_FILTER_TYPE_BASE, PngRowFilter);
    png_write_info(write, info);
    for (png_uint_32 y = 0; y < rows.height; ++y)
        png_write_row(write, rows.bytes.data() + y * rows.bytesPerRow);
    png_write_end(write, info);
    png_destroy_write_struct(&write, &info);
    std::fclose(file);
}

// Rows of 2 × 2 blocks, each of the two patterns by a bit of xorshift64:
// a byte's four blocks on the top row, their complement below.
Rows noise(png_uint_32 side)
{
    Rows rows;
    rows.width = rows.height = side;
    rows.bytesPerRow = (side + 7) / 8;
    rows.bytes.resize(rows.bytesPerRow * side);
    std::uint64_t state = 0x9E3779B97F4A7C15;
    for (png_uint_32 y = 0; y + 1 < side; y += 2)
        for (std::size_t i = 0; i < rows.bytesPerRow; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            const png_byte top = png_byte(((state & 0x55) * 2) | (~state & 0x55));
            rows.bytes[y * rows.bytesPerRow + i] = top;
            rows.bytes[(y + 1) * rows.bytesPerRow + i] = png_byte(~top);
        }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "union") == 0) {
        Rows rows = readRows(argv[2]);
        const Rows other = readRows(argv[3]);
        for (std::size_t i = 0; i < rows.bytes.size() && i < other.bytes.size(); ++i)
            rows.bytes[i] |= other.bytes[i];
        writeRows(argv[4], rows);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "noise") == 0) {
        writeRows(argv[3], noise(png_uint_32(std::atoi(argv[2]))));
        return 0;
    }
    std::fprintf(stderr, "usage: files_floor union A B OUT | files_floor noise SIDE OUT\n");
    return 2;
}
