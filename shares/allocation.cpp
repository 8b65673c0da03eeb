// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation.h"

#include "monoraster.h"

#include <QCoreApplication>
#include <new>
#include <stdexcept>

namespace {

// Empty when no failure is due; otherwise the name that the first matching call of require uses
// up.
QByteArray injectedFailure;

void require(bool allocated, const char *name, const QSize &size)
{
    // Cleared before throwing, so that just one allocation fails; allocations under other names
    // leave it set.
    if (!injectedFailure.isEmpty() && injectedFailure == name) {
        injectedFailure.clear();
        allocated = false;
    }
    if (!allocated)
        throw std::runtime_error(QCoreApplication::translate("allocation", "Not enough memory for the %1 of %2 × %3 pixels")
                                     .arg(QLatin1String(name))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toStdString());
}

// Makes a raster with `make`, which throws std::bad_alloc when memory runs out.
template<class Make>
MonoRaster allocate(const char *name, const QSize &size, Make make)
{
    MonoRaster raster;
    bool allocated = true;
    try {
        // Both building a raster and copying one allocate here, inside the try, so either failure
        // becomes the named error below.
        raster = make();
    } catch (const std::bad_alloc &) {
        allocated = false;
    }
    require(allocated, name, size);
    return raster;
}

} // namespace

QImage newImage(const QSize &size, QImage::Format format, const char *name)
{
    QImage image(size, format);
    // QImage reports a failed allocation by being null, not by throwing, but it is also null for
    // an empty size, which is no failure.
    require(!image.isNull() || size.isEmpty(), name, size);
    return image;
}

MonoRaster newRaster(const QSize &size, const char *name)
{
    return allocate(name, size, [&] { return MonoRaster(size.width(), size.height()); });
}

MonoRaster copyOf(const MonoRaster &raster, const char *name)
{
    // The lambda returns by value, so the copy is made when allocate calls it.
    return allocate(name, QSize(raster.width(), raster.height()), [&] { return raster; });
}

void failNextAllocation(const char *name)
{
    injectedFailure = name;
}
