// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet.h"

#include <QString>

class Command;
struct SheetSet;

// What every command that writes sheets asks for: the output and its kind,
// PNG's resolution, and the paper, mirroring and printer's resolution of
// the sheets.
struct SheetRequest
{
    QString output;
    QString kind; // pdf, svg or png
    int dpi = 0;
    SheetOptions options;
};

// -o FILE, --force, --page, --mirror (of the page named by `mirrored`, such
// as "share 2's page"), --dpi, --printer-dpi and --lang.
void addSheetOptions(Command &command, const QString &mirrored);

// The request as the command line gives it; throws UsageError. With --lang,
// every sheet drawn from here on is in that language.
SheetRequest sheetRequest(const Command &command);

// Writes the sheets as the output's kind says; throws FileError.
void writeSheetFiles(const Command &command, const SheetRequest &request, const SheetSet &sheets);
