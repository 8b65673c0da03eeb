// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturefile.h"

#include "decimals.h"
#include "fileerror.h"
#include "pngchunks.h"
#include "readfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace {

// A picture file is at most some megabytes; a larger one is not read.
constexpr qint64 MaxPictureFileBytes = 64 << 20;
// Qt refuses to allocate more for one decoded picture: 16 megapixels at 32 bits.
constexpr int PictureAllocationLimitMb = 64;
constexpr qint64 BytesPerDecodedPixel = 4;
// Qt's PNG reader decodes row by row and its JPEG reader at a fraction of
// the size when a smaller size is asked for, so that only their time grows
// with the pixels: about a second for these.
constexpr qint64 MaxScaledDecodePixels = qint64(8192) * 8192;
// Formats drawn at whatever size is asked for, whose size is only nominal.
const QByteArrayList VectorFormats = {"svg", "svgz"};

// No more than the file holds, so that a small file never costs the
// limit's memory.
QByteArray readPictureFile(const QString &path)
{
    const QFileInfo info(path);
    return readWholeFile(path, info.isFile() ? std::min(info.size(), MaxPictureFileBytes) : MaxPictureFileBytes);
}

// Refuses, by the size in its header, a picture that would take too long or
// too much memory to decode.
void checkDecodable(const QImageReader &reader, const QSize &size, const QString &path)
{
    if (!size.isValid() || VectorFormats.contains(reader.format()))
        return;
    const qint64 most = reader.supportsOption(QImageIOHandler::ScaledSize)
                            ? MaxScaledDecodePixels
                            : (qint64(PictureAllocationLimitMb) << 20) / BytesPerDecodedPixel;
    if (qint64(size.width()) * size.height() > most)
        throw FileError(path, QCoreApplication::translate("picturefile", "the picture cannot be read: it is %1 × %2 pixels, more than the %3 million "
                                                                         "that Velunor decodes from a %4 file")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(messageDecimal(double(most) / 1e6, 1))
                                  .arg(QString::fromLatin1(reader.format().toUpper())));
}

} // namespace

QImage readPicture(const QString &path, const std::function<QSize(const QSize &)> &fitted)
{
    const QByteArray data = readPictureFile(path);
    checkPngChunks(data, path);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    const QSize size = reader.format() == "bmp" ? bmpSize(data) : reader.size();
    checkDecodable(reader, size, path);
    checkBmpPixels(data, path);
    if (size.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize decoded = fitted(size);
        reader.setScaledSize(decoded);
        // A picture asked for whole, such as a photo of a printed film, may
        // take what checkDecodable allowed its size.
        const qint64 bytes = qint64(decoded.width()) * decoded.height() * BytesPerDecodedPixel;
        reader.setAllocationLimit(int(std::max<qint64>(PictureAllocationLimitMb, (bytes >> 20) + 1)));
    }
    QImage picture;
    if (!reader.read(&picture))
        throw FileError(path, QCoreApplication::translate("picturefile", "the picture cannot be read: %1").arg(reader.errorString()));
    return picture;
}
