// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
struct SheetSet;

// Prints the sheets, a page for each film in their order, on the paper of
// the layout: at true size, from the paper's corner. A PDF file is written
// whole or not at all, replacing the file that the user chose; throws
// FileError.
void printSheets(QPrinter &printer, const SheetSet &sheets);
