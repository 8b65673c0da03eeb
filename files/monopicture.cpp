// SPDX-License-Identifier: GPL-3.0-or-later
#include "monopicture.h"

#include "monoraster.h"
#include "pngwriter.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double MillimetresPerMetre = 1000;

// The raster as a one-bit picture for Qt's BMP writer, index 0 white and 1 black.
QImage monoImage(const MonoRaster &picture, int dotsPerMetre)
{
    QImage image(picture.width(), picture.height(), QImage::Format_Mono);
    // QImage does not throw when memory runs out; it becomes a null image.
    if (image.isNull())
        throw std::runtime_error(QCoreApplication::translate("monopicture", "There is not enough memory for a picture to write").toStdString());
    image.setColorTable({0xFFFFFFFF, 0xFF000000}); // index 0 white, 1 black
    // A new QImage holds undefined pixels, and the loop sets only the black ones.
    image.fill(0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.isBlack(x, y))
                image.setPixel(x, y, 1);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

bool isBmp(const QString &path)
{
    return path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

} // namespace

void writeMonoPicture(OutputFiles &files, int index, const MonoPicture &picture)
{
    // Only sets a mark, which commit reads when it gives the file its permissions.
    if (picture.secret)
        files.keepPrivate(index);
    // Both formats store whole dots per metre: 0.4 mm gives 2500, and 0.3 mm gives 3333 after
    // rounding. pixelMm must be above zero.
    const int dotsPerMetre = int(std::lround(MillimetresPerMetre / picture.pixelMm));
    if (isBmp(files.path(index))) {
        QImageWriter writer(&files[index], "bmp");
        if (!writer.write(monoImage(*picture.pixels, dotsPerMetre)))
            files.fail(index, writer.errorString());
        return;
    }
    try {
        writeOneBitPng(files[index], *picture.pixels, dotsPerMetre, picture.texts);
    } catch (const std::runtime_error &error) {
        // Turns the writer's error into a FileError that names the file.
        files.fail(index, QString::fromUtf8(error.what()));
    }
}

// paths and pictures are matched by index and must be equally long. Nothing gets its final name
// before commit, so an error in any picture leaves the existing files as they were.
void writeMonoPictures(const QStringList &paths, const QList<MonoPicture> &pictures, Existing existing)
{
    OutputFiles files(paths, existing);
    for (int index = 0; index < paths.size(); ++index)
        writeMonoPicture(files, index, pictures[index]);
    files.commit();
}

// A group of one, without text entries and not marked secret.
void writeMonoPicture(const QString &path, const MonoRaster &picture, double pixelMm, Existing existing)
{
    writeMonoPictures({path}, {{&picture, pixelMm, {}}}, existing);
}
