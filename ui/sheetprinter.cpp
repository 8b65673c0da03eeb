// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetprinter.h"

#include "sheetfiles.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <stdexcept>

void printSheets(QPrinter &printer, const SheetSet &sheets)
{
    // Printing to a file writes it as velunor-shares does, whole or not at
    // all: a full disk is told, and the file there before is kept.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return writeSheetsPdf(printer.outputFileName(), sheets, Existing::Replace);
    printer.setFullPage(true);
    printer.setPageLayout(sheets.layout.pageLayout());
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(QCoreApplication::translate("sheetprinter", "The printer cannot print").toStdString());
    const QList<QList<int>> pages = printedPages(sheets);
    for (int index = 0; index < pages.size(); ++index) {
        if (index > 0)
            printer.newPage();
        drawPrintedPage(painter, sheets, pages[index]);
    }
}
