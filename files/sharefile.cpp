// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharefile.h"

#include "readfile.h"
#include "keygenerator.h"
#include "storedform.h"
#include "patterns.h"
#include "monopicture.h"
#include "pngchunks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <algorithm>

namespace {

// The PNG text entries that say what a share is.
const QString KindKey = QStringLiteral("Velunor share");
const QString KindKeyShare = QStringLiteral("key share");
const QString KindShare2 = QStringLiteral("share 2");

constexpr double MillimetresPerMetre = 1000;
// QImageReader refuses to allocate more for one picture: a 4000 × 4000 share
// as 32-bit pixels is 64 MB.
constexpr int AllocationLimitMb = 128;

// The picture's format, "png" or "bmp".
QByteArray checkPictureFormat(QImageReader &reader, const QString &name)
{
    const QByteArray format = reader.format();
    if (format.isEmpty())
        throw FileError(name, QStringLiteral("this is not a picture that Velunor can read, or it is corrupt"));
    if (format != "png" && format != "bmp")
        throw FileError(name, QStringLiteral("a %1 file cannot hold a share, since its colours are not kept exactly; "
                                             "shares are PNG or BMP files")
                                  .arg(QString::fromLatin1(format.toUpper())));
    return format;
}

void checkSize(const QSize &size, const QString &name)
{
    if (!size.isValid())
        throw FileError(name, QStringLiteral("its header is truncated or corrupt"));
    if (!isShareSize(size.width(), size.height()))
        throw FileError(name, QStringLiteral("it is %1 × %2 pixels, but a share is from 8 to 4000 pixels wide and high, both even")
                                  .arg(size.width())
                                  .arg(size.height()));
}

// Whether a channel of the picture has more than 8 bits, as in a 16-bit PNG.
bool hasDeepChannels(const QImage &picture)
{
    const QPixelFormat format = picture.pixelFormat();
    return std::max({format.redSize(), format.greenSize(), format.blueSize(), format.alphaSize()}) > 8;
}

FileError strangePixel(const QImage &picture, int x, int y, const QString &name)
{
    if (picture.pixelColor(x, y).rgba64().alpha() != 0xFFFF)
        return FileError(name, QStringLiteral("its pixel (%1, %2) is transparent or partly so; a share's pixels are opaque")
                                   .arg(x)
                                   .arg(y));
    return FileError(name, QStringLiteral("its pixel (%1, %2) is neither pure black nor pure white; "
                                          "a lossy format such as JPEG cannot hold a share")
                               .arg(x)
                               .arg(y));
}

// The pixels of a picture in a format of Pixel words, each of which must be
// `black` or `white`, alpha included.
template<class Pixel>
MonoRaster monoPixelsAs(const QImage &picture, Pixel black, Pixel white, const QString &name)
{
    MonoRaster pixels(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const Pixel *row = reinterpret_cast<const Pixel *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (row[x] == black)
                pixels.setPixel(x, y, MonoRaster::Black);
            else if (row[x] != white)
                throw strangePixel(picture, x, y, name);
        }
    }
    return pixels;
}

// The pixels of a picture whose every pixel is opaque pure black or opaque
// pure white at the picture's own depth: a 16-bit grey one step from white
// would round to white at 8 bits.
MonoRaster monoPixels(const QImage &picture, const QString &name)
{
    if (hasDeepChannels(picture))
        return monoPixelsAs<quint64>(picture.convertToFormat(QImage::Format_RGBA64), QRgba64::fromRgba64(0, 0, 0, 0xFFFF),
                                     QRgba64::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF), name);
    return monoPixelsAs<QRgb>(picture.convertToFormat(QImage::Format_ARGB32), 0xFF000000, 0xFFFFFFFF, name);
}

void checkBlocks(const MonoRaster &pixels, const QString &name)
{
    const QPoint strange = firstStrangeBlock(pixels);
    if (strange.x() >= 0)
        throw FileError(name, QStringLiteral("its block at pixel (%1, %2) is neither of the two patterns, so it is not a share")
                                  .arg(2 * strange.x())
                                  .arg(2 * strange.y()));
}

ShareFile readPicture(const QByteArray &data, const QString &name)
{
    checkPngChunks(data, name);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(AllocationLimitMb);
    const bool bmp = checkPictureFormat(reader, name) == "bmp";
    // Qt gives a BMP stored top-down a negative height.
    checkSize(bmp ? bmpSize(data) : reader.size(), name);
    checkBmpPixels(data, name);
    QImage picture;
    if (!reader.read(&picture))
        throw FileError(name, QStringLiteral("it is truncated or corrupt (%1)").arg(reader.errorString()));
    checkSize(picture.size(), name);

    ShareFile share;
    share.pixels = monoPixels(picture, name);
    checkBlocks(share.pixels, name);
    const QString kind = picture.text(KindKey);
    share.kind = kind == KindKeyShare ? ShareKind::Key : kind == KindShare2 ? ShareKind::Share2 : ShareKind::Unknown;
    // A resolution that gives no sensible pixel size counts as none.
    const double pixelMm = picture.dotsPerMeterX() > 0 ? MillimetresPerMetre / picture.dotsPerMeterX() : 0;
    if (pixelMm >= MinPixelMm && pixelMm <= MaxPixelMm)
        share.pixelMm = pixelMm;
    return share;
}

QImage shareImage(const ShareFile &share)
{
    QList<QPair<QString, QString>> texts;
    if (share.kind != ShareKind::Unknown)
        texts.append({KindKey, share.kind == ShareKind::Key ? KindKeyShare : KindShare2});
    return monoImage(share.pixels, share.pixelMm > 0 ? share.pixelMm : DefaultPixelMm, texts);
}

} // namespace

ShareFile readShare(const QByteArray &data, const QString &name)
{
    if (data.isEmpty())
        throw FileError(name, QStringLiteral("it is empty"));
    ShareFile share;
    if (isStoredForm(data)) {
        try {
            share.pixels = loadKeyShare(data);
        } catch (const std::runtime_error &error) {
            throw FileError(name, QString::fromUtf8(error.what()));
        }
        share.kind = ShareKind::Key;
    } else {
        share = readPicture(data, name);
    }
    return share;
}

ShareFile readShareFile(const QString &path)
{
    // A share file is at most a few megabytes; a larger file is not one.
    constexpr qint64 MaxShareFileBytes = 64 << 20;
    return readShare(readWholeFile(path, MaxShareFileBytes), path);
}

ShareFile readKeyShareFile(const QString &path)
{
    ShareFile key = readShareFile(path);
    if (key.kind == ShareKind::Share2)
        throw FileError(path, QStringLiteral("it is a share 2, not a key share"));
    key.kind = ShareKind::Key;
    return key;
}

void writeShareFiles(const QList<QPair<QString, ShareFile>> &shares, Existing existing)
{
    QStringList paths;
    QList<QImage> images;
    for (const auto &[path, share] : shares) {
        paths << path;
        images << shareImage(share);
    }
    writeMonoImages(paths, images, existing);
}

void writeShareFile(const QString &path, const ShareFile &share, Existing existing)
{
    writeShareFiles({{path, share}}, existing);
}
