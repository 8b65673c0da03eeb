// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetfiles.h"

#include "outputfiles.h"
#include "fingerprint.h"
#include "sharefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QImageWriter>
#include <QSvgGenerator>
#include <cmath>

namespace {

constexpr double MmPerInch = 25.4;
constexpr int VectorDpi = 1200; // the unit of PDF and SVG coordinates: fine enough for any share

const MonoRaster &shareOf(const SheetPair &pair, SheetPage page)
{
    return page == SheetPage::KeyShare ? pair.keyShare : pair.share2;
}

void draw(QPainter &painter, const SheetPair &pair, SheetPage page)
{
    drawSheet(painter, pair.layout, shareOf(pair, page), page, pair.labels);
}

// The file that page `index` (from 0) of `count` goes to.
QString sheetPageFile(const QString &path, int index, int count)
{
    if (count == 1)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : '.' + info.suffix();
    return path.left(path.size() - suffix.size()) + QStringLiteral("-%1").arg(index + 1) + suffix;
}

} // namespace

SheetPair sheetPair(const MonoRaster &keyShare, const MonoRaster &share2, const SheetOptions &options, const QDate &date)
{
    return {sheetLayout(keyShare.width(), keyShare.height(), options), keyShare, share2, {fingerprint(keyShare), date}};
}

QStringList sheetFiles(const QString &path, int pages)
{
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return {path};
    QStringList files;
    for (int index = 0; index < pages; ++index)
        files << sheetPageFile(path, index, pages);
    return files;
}

void writeSheetsPdf(const QString &path, const SheetPair &pair, const SheetPages &pages, Existing existing)
{
    OutputFiles outputs({path}, existing);
    {
        QPdfWriter writer(&outputs[0]);
        writer.setResolution(VectorDpi);
        writer.setPageLayout(pair.layout.pageLayout());
        writer.setCreator(QStringLiteral("Velunor"));
        writer.setTitle(QStringLiteral("Velunor share sheets"));
        QPainter painter(&writer);
        for (int index = 0; index < pages.size(); ++index) {
            if (index > 0)
                writer.newPage();
            draw(painter, pair, pages[index]);
        }
    }
    outputs.commit();
}

void writeSheetsSvg(const QString &path, const SheetPair &pair, const SheetPages &pages, Existing existing)
{
    OutputFiles outputs(sheetFiles(path, int(pages.size())), existing);
    const QSizeF page = pair.layout.page;
    const QSize dots(int(std::lround(page.width() / MmPerInch * VectorDpi)), int(std::lround(page.height() / MmPerInch * VectorDpi)));
    for (int index = 0; index < pages.size(); ++index) {
        QSvgGenerator generator;
        generator.setOutputDevice(&outputs[index]);
        generator.setResolution(VectorDpi); // with the size, gives the page's width and height in millimetres
        generator.setSize(dots);
        generator.setViewBox(QRect(QPoint(), dots));
        generator.setTitle(QStringLiteral("Velunor share sheet"));
        QPainter painter(&generator);
        draw(painter, pair, pages[index]);
    }
    outputs.commit();
}

void writeSheetsPng(const QString &path, const SheetPair &pair, const SheetPages &pages, int dpi, Existing existing)
{
    OutputFiles outputs(sheetFiles(path, int(pages.size())), existing);
    const QSizeF page = pair.layout.page;
    const QSize dots(int(std::lround(page.width() / MmPerInch * dpi)), int(std::lround(page.height() / MmPerInch * dpi)));
    for (int index = 0; index < pages.size(); ++index) {
        QImage image(dots, QImage::Format_Grayscale8);
        if (image.isNull())
            outputs.fail(index, QStringLiteral("a page of %1 × %2 dots does not fit in memory").arg(dots.width()).arg(dots.height()));
        const int dotsPerMetre = int(std::lround(dpi / MmPerInch * 1000));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            draw(painter, pair, pages[index]);
        }
        QImageWriter writer(&outputs[index], "png");
        if (!writer.write(image))
            outputs.fail(index, writer.errorString());
    }
    outputs.commit();
}
