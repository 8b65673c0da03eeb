// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class MonoRaster;

// The rasters that a run of the pipeline creates (the message raster, share 2
// and the view) are allocated here, so that one that cannot be had ends the
// run with a message naming it instead of a crash: std::runtime_error
// "Not enough memory for the <name> of W × H pixels".

// A new image; null only when the size is empty.
QImage newImage(const QSize &size, QImage::Format format, const char *name);
// A new white raster.
MonoRaster newRaster(const QSize &size, const char *name);
MonoRaster copyOf(const MonoRaster &raster, const char *name);

// For tests: the next allocation of the raster of that name fails as if
// memory had run out.
void failNextAllocation(const char *name);
