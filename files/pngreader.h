// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>
#include <memory>

// Reads a one-bit picture from a PNG of any kind (grey, palette or colour,
// 1 to 16 bits a sample, interlaced or not) with libpng, row by row
// straight into a MonoRaster, no picture of the whole file in between.
// Every pixel must be opaque pure black or pure white by its colour (see
// pngtones.h). Errors are FileErrors naming the file.
class PngReader
{
public:
    // Reads the file's header and the chunks before its pixels; decodes no
    // pixel, so that its size can be checked first.
    PngReader(const QByteArray &data, const QString &name);
    ~PngReader();

    QSize size() const;
    // Decodes the pixels, black where the file's are, then the chunks after
    // them. Throws at the first odd pixel, in rows from the top, or where
    // the data is truncated or corrupt.
    MonoRaster pixels();
    // The file's text entries, those after the pixels read once pixels()
    // has; a later entry replaces an earlier one of the same key.
    const QHash<QString, QString> &texts() const { return entries; }
    // The resolution that its pHYs chunk gives in dots per metre, or 0.
    int dotsPerMetre() const;

    struct Png; // libpng's structures and where reading is in the data

private:
    void readTexts(bool afterPixels);

    std::unique_ptr<Png> png;
    QString name;
    QHash<QString, QString> entries;
};
