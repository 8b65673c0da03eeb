// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outputfiles.h"
#include "monoraster.h"
#include "sheet.h"

#include <QList>
#include <QStringList>

// The two shares of a pair and what their sheets say.
struct SheetPair
{
    SheetLayout layout;
    MonoRaster keyShare;
    MonoRaster share2;
    SheetLabels labels;
};

// The sheets of a key share and its share 2, labelled with the key's
// fingerprint and the date. Throws SheetError as sheetLayout does.
SheetPair sheetPair(const MonoRaster &keyShare, const MonoRaster &share2, const SheetOptions &options, const QDate &date);

// The pages to write, the key share's first.
using SheetPages = QList<SheetPage>;

// Writes the pages, each as drawSheet draws it, whole or not at all; throws
// FileError. An existing file is replaced only where `existing` says so. A PDF holds every page; SVG and PNG write one file a page,
// with "-1", "-2" before the extension when there are two.
void writeSheetsPdf(const QString &path, const SheetPair &pair, const SheetPages &pages, Existing existing);
void writeSheetsSvg(const QString &path, const SheetPair &pair, const SheetPages &pages, Existing existing);
void writeSheetsPng(const QString &path, const SheetPair &pair, const SheetPages &pages, int dpi, Existing existing);

// The files that `pages` pages written to `path` make: one PDF, or an SVG
// or PNG a page.
QStringList sheetFiles(const QString &path, int pages);
