// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetprinter.h"

#include "sheetfiles.h"

#include <QPainter>
#include <QPrinter>
#include <stdexcept>

void printSheets(QPrinter &printer, const SheetPair &pair)
{
    printer.setFullPage(true);
    printer.setPageLayout(pair.layout.pageLayout());
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer cannot print");
    drawSheet(painter, pair.layout, pair.keyShare, SheetPage::KeyShare, pair.labels);
    printer.newPage();
    drawSheet(painter, pair.layout, pair.share2, SheetPage::Share2, pair.labels);
}
