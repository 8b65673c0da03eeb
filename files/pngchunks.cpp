// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngchunks.h"

#include "fileerror.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSize>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr qint64 ChunkFrame = 12; // length, type and CRC around a chunk's data

// A BMP is a 14-byte file header, whose last field is the offset of the
// pixels, then an info header that begins with its own size. Qt reads a
// header of any size but these four as the old 12-byte core header, which
// has 16-bit width and height and no compression or colour count.
constexpr qint64 FileHeaderBytes = 14;
constexpr quint32 CoreHeaderBytes = 12;
constexpr quint32 InfoHeaderBytes[] = {40, 64, 108, 124};
constexpr qint64 PixelOffsetAt = 10;
constexpr qint64 HeaderSizeAt = 14;
constexpr qint64 WidthAt = 18;
constexpr qint64 HeightAt = 22;
constexpr qint64 CoreHeightAt = 20;
constexpr qint64 DepthAt = 28;
constexpr qint64 CoreDepthAt = 24;
constexpr qint64 CompressionAt = 30;
constexpr qint64 ColoursUsedAt = 46;
constexpr quint32 Uncompressed = 0;
constexpr quint32 RunLength8 = 1;
constexpr quint32 RunLength4 = 2;
constexpr quint32 BitFields = 3;
constexpr qint64 BitFieldMaskBytes = 12; // red, green and blue masks after a 40-byte header
constexpr int MaxPaletteColours = 256;   // Qt refuses a BMP that lists more

// Where a BMP's pixel rows lie, as its header tells. At a depth Qt reads,
// of at most 32 bits, the end of the rows fits an unsigned 64-bit number.
struct BmpLayout
{
    qint64 width = 0;
    qint64 height = 0; // positive also for a BMP stored top-down
    int bitsPerPixel = 0;
    quint32 compression = Uncompressed;
    quint64 pixelStart = 0;

    quint64 end() const { return pixelStart + quint64(height) * ((quint64(width) * bitsPerPixel + 31) / 32 * 4); }
};

template<class T>
T field(const QByteArray &data, qint64 at)
{
    return qFromLittleEndian<T>(data.constData() + at);
}

bool isPixelDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The layout of a BMP, or none where the data is no BMP or its header is
// cut short.
std::optional<BmpLayout> bmpLayout(const QByteArray &data)
{
    if (!data.startsWith("BM") || data.size() < FileHeaderBytes + 4)
        return std::nullopt;
    const quint32 headerBytes = field<quint32>(data, HeaderSizeAt);
    const bool core = std::find(std::begin(InfoHeaderBytes), std::end(InfoHeaderBytes), headerBytes) == std::end(InfoHeaderBytes);
    if (data.size() < FileHeaderBytes + (core ? CoreHeaderBytes : InfoHeaderBytes[0]))
        return std::nullopt;
    BmpLayout layout;
    quint32 coloursUsed = 0;
    if (core) {
        layout.width = field<qint16>(data, WidthAt);
        layout.height = field<qint16>(data, CoreHeightAt);
        layout.bitsPerPixel = field<quint16>(data, CoreDepthAt);
    } else {
        layout.width = field<qint32>(data, WidthAt);
        layout.height = field<qint32>(data, HeightAt);
        layout.bitsPerPixel = field<quint16>(data, DepthAt);
        layout.compression = field<quint32>(data, CompressionAt);
        coloursUsed = field<quint32>(data, ColoursUsedAt);
    }
    layout.height = qAbs(layout.height);
    // Qt reads the colour table (or the masks) right after the header, and
    // the pixels from the declared offset unless that points back into them.
    quint64 colours = 0; // a palette only at 8 bits a pixel or fewer
    if (layout.bitsPerPixel <= 8)
        colours = std::min<quint64>(coloursUsed > 0 ? coloursUsed : 1u << layout.bitsPerPixel, MaxPaletteColours);
    const quint64 tables = colours * (headerBytes == CoreHeaderBytes ? 3 : 4)
                         + (headerBytes == InfoHeaderBytes[0] && layout.compression == BitFields ? BitFieldMaskBytes : 0);
    const quint64 headersEnd = FileHeaderBytes + std::max(headerBytes, CoreHeaderBytes) + tables;
    layout.pixelStart = std::max<quint64>(field<quint32>(data, PixelOffsetAt), headersEnd);
    return layout;
}

} // namespace

bool isPng(const QByteArray &data)
{
    return data.startsWith(PngSignature);
}

void checkPngChunks(const QByteArray &data, const QString &name)
{
    if (!isPng(data))
        return;
    for (qint64 at = PngSignature.size(); at + ChunkFrame <= data.size();) {
        const qint64 length = qFromBigEndian<quint32>(data.constData() + at);
        if (length > data.size() - at - ChunkFrame)
            throw FileError(name, QCoreApplication::translate("pngchunks", "it is truncated or corrupt: its chunk at byte %1 claims %2 bytes, more than the file holds")
                                      .arg(at)
                                      .arg(length));
        if (data.mid(at + 4, 4) == "IEND")
            return;
        at += ChunkFrame + length;
    }
}

QSize bmpSize(const QByteArray &data)
{
    const std::optional<BmpLayout> layout = bmpLayout(data);
    if (!layout || layout->width > INT_MAX || layout->height > INT_MAX)
        return QSize();
    return QSize(int(layout->width), int(layout->height));
}

void checkBmpPixels(const QByteArray &data, const QString &name)
{
    const std::optional<BmpLayout> layout = bmpLayout(data);
    // Qt refuses other depths and compressions, and pictures without pixels, before it decodes.
    if (!layout || layout->width <= 0 || !isPixelDepth(layout->bitsPerPixel))
        return;
    if (layout->compression == RunLength8 || layout->compression == RunLength4)
        throw FileError(name, QCoreApplication::translate("pngchunks", "its pixels are run-length compressed, which Velunor does not read; "
                                                                       "save it as an uncompressed BMP or a PNG"));
    if (layout->compression != Uncompressed && layout->compression != BitFields)
        return;
    if (layout->end() > quint64(data.size()))
        throw FileError(name, QCoreApplication::translate("pngchunks", "it is truncated: its pixels as its header lays them out need %1 bytes, but the file has %2")
                                  .arg(layout->end())
                                  .arg(data.size()));
}
