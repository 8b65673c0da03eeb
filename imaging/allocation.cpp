/*
 * Creates images and copies rasters, and turns a failed allocation into a std::runtime_error that
 * names the raster and its size. Both functions report to require, which also acts out a failure
 * that failNextAllocation has set up for a given name.
 */
#include "allocation.h"

#include "monoraster.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Only the pointer is kept, so the name must live until the failure has happened. Null means that
// none is set up.
const char *injectedFailure = nullptr;

void require(bool allocated, const char *name, const QSize &size)
{
    if (injectedFailure && std::strcmp(injectedFailure, name) == 0) {
        // Cleared before the throw, so that the failure happens once.
        injectedFailure = nullptr;
        allocated = false;
    }
    if (!allocated)
        throw std::runtime_error(QStringLiteral("Not enough memory for the %1 of %2 × %3 pixels")
                                     .arg(QLatin1String(name))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toStdString());
}

} // namespace

QImage newImage(const QSize &size, QImage::Format format, const char *name)
{
    QImage image(size, format);
    require(!image.isNull(), name, size);
    return image;
}

MonoRaster copyOf(const MonoRaster &raster, const char *name)
{
    MonoRaster copy;
    bool allocated = true;
    // A raster copy reports lack of memory by exception, unlike QImage, which becomes null.
    try {
        copy = raster;
    } catch (const std::bad_alloc &) {
        allocated = false;
    }
    require(allocated, name, QSize(raster.width(), raster.height()));
    return copy;
}

void failNextAllocation(const char *name)
{
    injectedFailure = name;
}
