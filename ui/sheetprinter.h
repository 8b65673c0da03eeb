// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPrinter;
struct SheetPair;

// Prints the pair's sheets, the key share's page first, on the paper of
// the layout: at true size, from the paper's corner.
void printSheets(QPrinter &printer, const SheetPair &pair);
