#pragma once

#include <QImage>

// A new image of that size and format; throws std::runtime_error naming the
// raster when there is not enough memory for it.
QImage newImage(const QSize &size, QImage::Format format, const char *name);
