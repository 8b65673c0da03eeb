// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturemessage.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>

namespace {

// The darkest and the lightest fraction of a picture's pixels that
// stretching its levels makes black and white.
constexpr double ClippedFraction = 0.01;
constexpr int Levels = 256;

// Diffuse breaks out to the final return, so a value outside the enum also ends up as diffusion.
// MonoOnly accompanies each mode because the result is to be a one-bit picture.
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

// The picture's greys, transparency as white.
QImage greyOnWhite(const QImage &picture)
{
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // The painter is a temporary that is destroyed at the end of this statement, so painting has
    // ended before the canvas is converted.
    QPainter(&canvas).drawImage(0, 0, picture);
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

std::array<qint64, Levels> histogram(const QImage &grey)
{
    std::array<qint64, Levels> count{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ++count[row[x]];
    }
    return count;
}

// Maps the level below which the darkest ClippedFraction of the pixels lie
// to black and the one above which the lightest lie to white, linearly.
void stretchLevels(QImage &grey)
{
    const std::array<qint64, Levels> count = histogram(grey);
    // Rounded down: a 100 × 100 picture clips about 100 pixels at each end, while one of fewer
    // than 100 pixels clips none and the loops below skip only empty levels.
    const qint64 clipped = qint64(ClippedFraction * grey.width() * grey.height());
    int dark = 0;
    // Stops at the first level where the running count exceeds `clipped`. The picture must have at
    // least one pixel: the total then exceeds `clipped`, which ends the loop inside the table.
    for (qint64 seen = count[0]; seen <= clipped; seen += count[++dark]) {
    }
    int light = Levels - 1;
    for (qint64 seen = count[light]; seen <= clipped; seen += count[--light]) {
    }
    if (light <= dark)
        return; // one tone: nothing to stretch
    // Adding half the divisor rounds to nearest. With dark 50 and light 200, level 125 gives (75 ·
    // 255 + 75) / 150 = 128, and level 40 comes out negative and is clamped to 0.
    std::array<uchar, Levels> level;
    for (int value = 0; value < Levels; ++value)
        level[value] = uchar(std::clamp(((value - dark) * (Levels - 1) + (light - dark) / 2) / (light - dark), 0, Levels - 1));
    for (int y = 0; y < grey.height(); ++y) {
        uchar *row = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            row[x] = level[row[x]];
    }
}

// The picture's greys at the size of its area, its tones prepared.
QImage preparedGreys(const QImage &picture, const QSize &area, Tones tones)
{
    // Scaled before the levels are measured, so that the histogram counts the pixels that will
    // really be dithered.
    QImage grey = greyOnWhite(picture.size() == area ? picture : picture.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (tones.stretchLevels)
        stretchLevels(grey);
    if (tones.invert)
        grey.invertPixels();
    return grey;
}

} // namespace

QRect pictureArea(const QSize &picture, const QSize &message, int margin)
{
    const QRect encoded(margin, margin, message.width() - margin, message.height() - margin);
    // Keeping the ratio can round a very thin picture's short side to 0, hence the minimum. A 400
    // × 300 picture in a 200 × 100 message with margin 6 is fitted into 194 × 94 as 125 × 94, and
    // starts at column 6 + 69 / 2 = 40.
    const QSize fitted = picture.scaled(encoded.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return QRect(encoded.topLeft() + QPoint((encoded.width() - fitted.width()) / 2, (encoded.height() - fitted.height()) / 2),
                 fitted);
}

QImage pictureGreys(const QImage &picture, const QSize &size, int margin, Tones tones)
{
    const QRect area = pictureArea(picture.size(), size, margin);
    QImage greys(size, QImage::Format_Grayscale8);
    greys.fill(Qt::white);
    // Only the picture's own area is inverted or stretched; the white filled in above stays as it
    // is around it.
    QPainter(&greys).drawImage(area.topLeft(), preparedGreys(picture, area.size(), tones));
    return greys;
}

MonoRaster pictureMessage(const QImage &picture, const QSize &size, int margin, Dither dither, Tones tones)
{
    const QRect area = pictureArea(picture.size(), size, margin);
    const QImage mono = preparedGreys(picture, area.size(), tones).convertToFormat(QImage::Format_Mono, ditherFlags(dither));
    MonoRaster message(size.width(), size.height());
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            if (mono.pixel(x, y) == 0xFF000000) // by colour: the palette's order is Qt's
                message.setPixel(area.x() + x, area.y() + y, MonoRaster::Black);
    return message;
}

double blackFraction(const MonoRaster &raster, const QRect &area)
{
    qint64 black = 0;
    // QRect's bottom and right are its last row and column, hence `<=`. The area must lie inside
    // the raster, since isBlack checks its coordinates only by assertion.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            black += raster.isBlack(x, y);
    // An empty area gives 0 instead of a division by zero.
    return area.isEmpty() ? 0 : double(black) / (qint64(area.width()) * area.height());
}
