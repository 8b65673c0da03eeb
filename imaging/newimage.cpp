/*
 * Creates an image and turns the null QImage that a failed allocation leaves into an exception
 * with the raster's name and size.
 */
#include "newimage.h"

#include <stdexcept>

QImage newImage(const QSize &size, QImage::Format format, const char *name)
{
    // The pixels are uninitialised, so the caller has to fill them.
    QImage image(size, format);
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("Not enough memory for the %1 of %2 × %3 pixels")
                                     .arg(QLatin1String(name))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toStdString());
    return image;
}
