// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "outputfiles.h"
#include "sharefile.h"
#include "sheet.h"

#include <QDate>
#include <QList>
#include <QStringList>

// The films and pages of text of a set of sheets, and what their labels say.
struct SheetSet
{
    SheetLayout layout;
    QList<SheetPage> pages;
    SheetLabels labels;
};

// The pages as printed: each the films that lie on it, in order, as many
// as the layout puts on a page, or one page of text.
QList<QList<int>> printedPages(const SheetSet &sheets);

// Draws one page of printedPages.
void drawPrintedPage(QPainter &painter, const SheetSet &sheets, const QList<int> &page);

// The labels that every page of a set has: `first` and the date, then the
// pixel size and the ink spread it was printed with, and the share's size.
SheetLabels shareLabels(const QString &first, const SheetLayout &layout, const QDate &date);

// The sheets of a key share and its share 2, "Bild 1 (key share)" and
// "Bild 2", labelled with the key's fingerprint and the date. Throws
// SheetError as sheetLayout does.
SheetSet pairSheets(const MonoRaster &keyShare, const MonoRaster &share2, const SheetOptions &options, const QDate &date);

// The sheets of films of one set, in the order given, the first the one
// that the others are laid on: "Film 2 of 5 · any 3 show the secret",
// labelled with the set's fingerprint and the date. Throws SheetError as
// sheetLayout does.
SheetSet filmSheets(const QList<ShareFile> &films, const SheetOptions &options, const QDate &date);

// Writes the pages, each as drawSheet draws it, whole or not at all; throws
// FileError. An existing file is replaced only where `existing` says so. A
// PDF holds every page; SVG and PNG write one file a page, numbered as
// numberedFiles numbers them when there are several.
void writeSheetsPdf(const QString &path, const SheetSet &sheets, Existing existing);
// Writes the PDF as file `index` of a group.
void writeSheetsPdf(OutputFiles &files, int index, const SheetSet &sheets);
void writeSheetsSvg(const QString &path, const SheetSet &sheets, Existing existing);
void writeSheetsPng(const QString &path, const SheetSet &sheets, int dpi, Existing existing);

// The files that `pages` printed pages written to `path` make: one PDF, or
// an SVG or PNG a page.
QStringList sheetFiles(const QString &path, int pages);
