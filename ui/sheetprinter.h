// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
struct SheetSet;

// Prints the sheets, a page for each film in their order, on the paper of
// the layout: at true size, from the paper's corner.
void printSheets(QPrinter &printer, const SheetSet &sheets);
