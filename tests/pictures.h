// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QImage>
#include <QString>

// The reference pictures in tests/data, made once, inspected by eye and
// committed; each test that uses one says how it was made.
inline QImage referencePicture(const QString &name)
{
    const QImage picture(QStringLiteral(VELUNOR_TEST_DATA "/") + name);
    if (picture.isNull())
        qFatal("missing reference picture %s", qPrintable(name));
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The logical pixels of a picture grabbed at `factor` device pixels per
// logical pixel: one pixel of each factor × factor square. Null where a
// square is not of one colour, which a smoothed or misplaced picture shows.
inline QImage logicalPixels(const QImage &grabbed, int factor)
{
    const QImage device = grabbed.convertToFormat(QImage::Format_RGB32);
    QImage logical(device.width() / factor, device.height() / factor, QImage::Format_RGB32);
    for (int y = 0; y < logical.height(); ++y)
        for (int x = 0; x < logical.width(); ++x) {
            const QRgb colour = device.pixel(x * factor, y * factor);
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    if (device.pixel(x * factor + dx, y * factor + dy) != colour)
                        return QImage();
            logical.setPixel(x, y, colour);
        }
    return logical;
}

// Where two pictures first differ, or empty where they are equal.
inline QString difference(const QImage &shown, const QImage &expected)
{
    if (shown.isNull())
        return QStringLiteral("a logical pixel that is not a uniform square");
    if (shown.size() != expected.size())
        return QStringLiteral("size %1 × %2").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x).arg(y).arg(shown.pixel(x, y), 0, 16).arg(expected.pixel(x, y), 0, 16);
    return QString();
}

// The black and white pixels of a picture file that a command wrote.
inline MonoRaster monoOf(const QString &path)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    MonoRaster raster(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == 0xFF000000)
                raster.setPixel(x, y, MonoRaster::Black);
    return raster;
}
