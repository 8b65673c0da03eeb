// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetfiles.h"

#include "decimals.h"
#include "fingerprint.h"
#include "outputfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

namespace {

// Turns shares into sheets and writes them as PDF, SVG or PNG. pairSheets and filmSheets each
// build a SheetSet, with one layout for all its films, the pages in order, and the labels they
// share. The writers have printedPages group those pages onto paper, then draw each group through
// drawPrintedPage, so that the formats differ only in the paint device. Output goes through
// OutputFiles, whose commit comes last, once every page has been drawn.
constexpr int VectorDpi = 1200; // the unit of PDF and SVG coordinates: fine enough for any share

// The page's size in whole dots at `dpi`.
QSize pageDots(const SheetLayout &layout, int dpi)
{
    // Rounded to the nearest dot: the 210 mm of A4 at 1200 dpi are 9921.26 dots, so 9921.
    const auto dots = [dpi](double mm) { return int(std::lround(mm / MmPerInch * dpi)); };
    return {dots(layout.page.width()), dots(layout.page.height())};
}


// "0.40 mm", or in a printer's dots "0.381 mm (9 dots at 600 dpi)".
QString pixelSize(const SheetLayout &layout)
{
    // Two decimals do for a free pixel size, but whole dots need three: 9 dots at 600 dpi are
    // 0.381 mm. The dot count is worked back from the millimetres and rounded, since a result a
    // hair under 9 would otherwise be cut to 8.
    if (layout.printerDpi == 0)
        return QStringLiteral("%1 mm").arg(sheetDecimal(layout.pixelMm, 2));
    return QCoreApplication::translate("Sheet", "%1 mm (%2 dots at %3 dpi)")
        .arg(sheetDecimal(layout.pixelMm, 3))
        .arg(std::lround(layout.pixelMm / MmPerInch * layout.printerDpi))
        .arg(layout.printerDpi);
}

// The pixel size and the ink spread it was printed with, so that a lost film
// can be printed again alike, and the share's size.
QString printedSize(const SheetLayout &layout)
{
    return QCoreApplication::translate("Sheet", "Pixel %1 · ink spread %2 mm · share %3 × %4 mm")
        .arg(pixelSize(layout), sheetDecimal(layout.inkSpreadMm, 2), sheetDecimal(layout.share.width(), 1), sheetDecimal(layout.share.height(), 1));
}

} // namespace

// These two lines leave one of the FilmLabelLines for a page's own.
SheetLabels shareLabels(const QString &first, const SheetLayout &layout, const QDate &date)
{
    // Two lines that fit the narrowest paper, a printer's dots and German words too.
    return {{QStringLiteral("%1 · %2").arg(first, date.toString(Qt::ISODate)), printedSize(layout)}};
}

SheetSet pairSheets(const MonoRaster &keyShare, const MonoRaster &share2, const SheetOptions &options, const QDate &date)
{
    // Laid out from the key share's size alone, and share 2 goes into the same rectangle, so the
    // two must be equal in size.
    const SheetLayout layout = sheetLayout(keyShare.width(), keyShare.height(), options);
    return {layout,
            // "Bild 1" is the window's name for the key share, in every language.
            {{{placedShare(layout, keyShare)}, SheetRole::Base, QCoreApplication::translate("Sheet", "Bild 1 (key share)"), {}, {}},
             {{placedShare(layout, share2)}, SheetRole::Overlay, QStringLiteral("Bild 2"), {}, {}}},
            shareLabels(QCoreApplication::translate("Sheet", "Key fingerprint: %1").arg(fingerprint(keyShare)), layout, date)};
}

SheetSet filmSheets(const QList<ShareFile> &films, const SheetOptions &options, const QDate &date)
{
    // The list must not be empty. The first film's size and set fingerprint stand for all the
    // others.
    const ShareFile &first = films.constFirst();
    const SheetLayout layout = sheetLayout(first.pixels.width(), first.pixels.height(), options);
    SheetSet sheets{layout, {}, shareLabels(QCoreApplication::translate("Sheet", "Set fingerprint: %1").arg(first.film.set), layout, date)};
    for (const ShareFile &film : films) {
        const FilmOfSet &of = film.film;
        const QString shows = of.covered ? QCoreApplication::translate("Sheet", "both show the secret") : QCoreApplication::translate("Sheet", "any %1 show the secret").arg(of.k);
        sheets.pages.append({{placedShare(layout, film.pixels)}, sheets.pages.isEmpty() ? SheetRole::Base : SheetRole::Overlay,
                             QCoreApplication::translate("Sheet", "Film %1 of %2 · %3").arg(of.number).arg(of.n).arg(shows), {}, {}});
    }
    return sheets;
}

QList<QList<int>> printedPages(const SheetSet &sheets)
{
    QList<QList<int>> printed;
    for (int index = 0; index < sheets.pages.size(); ++index) {
        const bool film = !sheets.pages[index].shares.isEmpty();
        // A page of text neither joins a group nor lets a film join it, so a group's first page
        // tells what the whole group is. With two films a page, films 0, 1 and 2, text 3 and film
        // 4 give [0, 1], [2], [3], [4].
        const bool joins = film && !printed.isEmpty() && !sheets.pages[printed.last().constFirst()].shares.isEmpty()
                        && printed.last().size() < sheets.layout.filmsPerPage;
        if (joins)
            printed.last() << index;
        else
            printed.append(QList<int>{index});
    }
    return printed;
}

void drawPrintedPage(QPainter &painter, const SheetSet &sheets, const QList<int> &page)
{
    // The place counts within this printed page, not within the set, so each page starts again at
    // the top.
    for (int place = 0; place < page.size(); ++place)
        drawSheet(painter, sheets.layout, sheets.pages[page[place]], sheets.labels, place);
}

QStringList sheetFiles(const QString &path, int pages)
{
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) || pages == 1)
        return {path};
    return numberedFiles(path, pages);
}

void writeSheetsPdf(const QString &path, const SheetSet &sheets, Existing existing)
{
    OutputFiles outputs({path}, existing);
    // The PDF is finished when the writer and its painter are destroyed, at the end of this call,
    // and so before the commit.
    writeSheetsPdf(outputs, 0, sheets);
    outputs.commit();
}

void writeSheetsPdf(OutputFiles &files, int index, const SheetSet &sheets)
{
    QPdfWriter writer(&files[index]);
    writer.setResolution(VectorDpi);
    // Set before the painter begins, since that opens the first page with the writer's current
    // layout.
    writer.setPageLayout(sheets.layout.pageLayout());
    writer.setCreator(QStringLiteral("Velunor"));
    writer.setTitle(QCoreApplication::translate("Sheet", "Velunor share sheets"));
    QPainter painter(&writer);
    const QList<QList<int>> pages = printedPages(sheets);
    for (int page = 0; page < pages.size(); ++page) {
        // The first page is already open; a new one here would leave it blank.
        if (page > 0)
            writer.newPage();
        drawPrintedPage(painter, sheets, pages[page]);
    }
}

void writeSheetsSvg(const QString &path, const SheetSet &sheets, Existing existing)
{
    const QList<QList<int>> pages = printedPages(sheets);
    // One file for each printed page, not each film: five films at two a page make three files.
    OutputFiles outputs(sheetFiles(path, int(pages.size())), existing);
    const QSize dots = pageDots(sheets.layout, VectorDpi);
    for (int index = 0; index < pages.size(); ++index) {
        // A generator holds one picture, so each page gets its own. It and its painter end with
        // the loop's turn, which completes the SVG before the commit.
        QSvgGenerator generator;
        generator.setOutputDevice(&outputs[index]);
        generator.setResolution(VectorDpi); // with the size, gives the page's width and height in millimetres
        generator.setSize(dots);
        // The same size as the page in dots, so one drawing unit is one dot of VectorDpi.
        generator.setViewBox(QRect(QPoint(), dots));
        generator.setTitle(QCoreApplication::translate("Sheet", "Velunor share sheet"));
        QPainter painter(&generator);
        drawPrintedPage(painter, sheets, pages[index]);
    }
    outputs.commit();
}

void writeSheetsPng(const QString &path, const SheetSet &sheets, int dpi, Existing existing)
{
    const QList<QList<int>> pages = printedPages(sheets);
    OutputFiles outputs(sheetFiles(path, int(pages.size())), existing);
    const QSize dots = pageDots(sheets.layout, dpi);
    for (int index = 0; index < pages.size(); ++index) {
        // One byte a dot. The image is null where its memory cannot be had: A4 at 600 dpi already
        // takes 4961 × 7016 dots.
        QImage image(dots, QImage::Format_Grayscale8);
        if (image.isNull())
            outputs.fail(index, QCoreApplication::translate("sheetfiles", "a page of %1 × %2 dots does not fit in memory").arg(dots.width()).arg(dots.height()));
        // PNG stores its resolution in whole dots per metre, 23622 for 600 dpi; this gives the
        // picture its true printed size.
        const int dotsPerMetre = int(std::lround(dpi / MmPerInch * 1000));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        // A new QImage's memory is uninitialised, so the paper must be made white before drawing.
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is encoded.
            QPainter painter(&image);
            drawPrintedPage(painter, sheets, pages[index]);
        }
        // Encoded in memory: the PNG writer's library prints its own line
        // where a write to the file fails, and then forgets the reason.
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        QImageWriter writer(&png, "png");
        if (!writer.write(image))
            outputs.fail(index, writer.errorString());
        outputs[index].write(png.data());
    }
    outputs.commit();
}
