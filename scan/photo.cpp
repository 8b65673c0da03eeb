// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo.h"

#include "matimage.h"
#include "picturefile.h"
#include "pixelsize.h"

#include <QImage>
#include <QImageReader>
#include <QTransform>

namespace {

constexpr double MmPerMetre = 1000;

// The picture as its orientation says it lies, applied as Qt applies it:
// mirrored and flipped first, then turned a quarter clockwise.
QImage oriented(const QImage &picture, QImageIOHandler::Transformations how)
{
    QImage turned = picture.mirrored(how & QImageIOHandler::TransformationMirror, how & QImageIOHandler::TransformationFlip);
    if (how & QImageIOHandler::TransformationRotate90)
        turned = turned.transformed(QTransform().rotate(90));
    return turned;
}

// A file that states no resolution is read with the resolution that every
// new QImage has.
double statedDotsPerMm(const QImage &picture)
{
    const int dotsPerMetre = picture.dotsPerMeterX();
    return dotsPerMetre > 0 && dotsPerMetre != QImage(1, 1, QImage::Format_Mono).dotsPerMeterX() ? dotsPerMetre / MmPerMetre : 0;
}

} // namespace

Photo readPhoto(const QString &path)
{
    const QImage picture = readPicture(path, [](const QSize &size) { return size; });
    // Only the header is read here: the pixels were decoded safely above.
    const QImageIOHandler::Transformations how = QImageReader(path).transformation();
    return {greyMat(oriented(picture, how)), statedDotsPerMm(picture)};
}
