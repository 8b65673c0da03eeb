// SPDX-License-Identifier: GPL-3.0-or-later
#include "monopicture.h"

#include "monoraster.h"

#include <QImageWriter>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double MillimetresPerMetre = 1000;

} // namespace

QImage monoImage(const MonoRaster &picture, double pixelMm, const QList<QPair<QString, QString>> &texts)
{
    QImage image(picture.width(), picture.height(), QImage::Format_Mono);
    if (image.isNull())
        throw std::runtime_error("There is not enough memory for a picture to write");
    image.setColorTable({0xFFFFFFFF, 0xFF000000}); // index 0 white, 1 black
    image.fill(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.isBlack(x, y))
                image.setPixel(x, y, 1);
    const int dotsPerMetre = int(std::lround(MillimetresPerMetre / pixelMm));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    for (const auto &[key, value] : texts)
        image.setText(key, value);
    return image;
}

void writeMonoImages(const QStringList &paths, const QList<QImage> &images, Existing existing)
{
    OutputFiles files(paths, existing);
    for (int index = 0; index < paths.size(); ++index) {
        QImageWriter writer(&files[index], paths[index].endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? "bmp" : "png");
        if (!writer.write(images[index]))
            files.fail(index, writer.errorString());
    }
    files.commit();
}

void writeMonoPicture(const QString &path, const MonoRaster &picture, double pixelMm, Existing existing)
{
    writeMonoImages({path}, {monoImage(picture, pixelMm, {})}, existing);
}
