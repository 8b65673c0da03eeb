// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturemessage.h"

#include "files.h"
#include "pngchunks.h"
#include "sharefile.h"
#include "shareencoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

// Qt refuses to decode a picture that needs more: 16384 × 16384 at 32 bits.
constexpr int PictureAllocationLimitMb = 1024;

// MonoOnly asks for pure black and white, and the other flag picks how greys are spread.
Qt::ImageConversionFlags ditherFlags(Dither dither)
{
    switch (dither) {
    case Dither::Ordered:
        return Qt::MonoOnly | Qt::OrderedDither;
    case Dither::Threshold:
        return Qt::MonoOnly | Qt::ThresholdDither;
    case Dither::Diffuse:
        break;
    }
    return Qt::MonoOnly | Qt::DiffuseDither;
}

} // namespace

QImage readPicture(const QString &path)
{
    // The same figure limits the file itself, here as 1 GiB of bytes.
    const QByteArray data = readWholeFile(path, qint64(PictureAllocationLimitMb) << 20);
    // Must come before the reader gets the data, since the claimed chunk lengths take effect while
    // decoding.
    checkPngChunks(data, path);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(PictureAllocationLimitMb);
    QImage picture;
    if (!reader.read(&picture))
        throw FileError(path, QStringLiteral("the picture cannot be read: %1").arg(reader.errorString()));
    return picture;
}

MonoRaster pictureMessage(const QImage &picture, const QSize &size, Dither dither)
{
    // A 200 × 100 message leaves 197 × 97 pixels from (3, 3) on, because share 2 does not encode
    // the columns and rows before that.
    const QRect encoded(FirstEncoded, FirstEncoded, size.width() - FirstEncoded, size.height() - FirstEncoded);
    // A square picture becomes 97 × 97 there and is centred at x = 3 + (197 - 97) / 2 = 53.
    const QImage fitted = picture.scaled(encoded.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // conversion reads it.
        QPainter painter(&canvas); // transparent pixels blend into the white
        painter.drawImage(encoded.topLeft() + QPoint((encoded.width() - fitted.width()) / 2,
                                                     (encoded.height() - fitted.height()) / 2),
                          fitted);
    }
    const QImage mono = canvas.convertToFormat(QImage::Format_Mono, ditherFlags(dither));
    // A new raster is all white, so only black pixels need setting.
    MonoRaster message(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (mono.pixel(x, y) == 0xFF000000) // by colour: the palette's order is Qt's
                message.setPixel(x, y, MonoRaster::Black);
    return message;
}
