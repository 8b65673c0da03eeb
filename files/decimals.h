// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A number with `decimals` places as the language of the text around it
// writes it: "0.40" in English, "0,40" in German, never with a thousands
// separator. Numbers that stand for a command line's values keep the point
// that the command line takes, and are not written so.

// Where `decimals` is AsNeeded, with as many places as the value needs.
constexpr int AsNeeded = -1;

// For a message of the command or the window.
QString messageDecimal(double value, int decimals = AsNeeded);
// For a printed sheet, which may be in another language than the messages.
QString sheetDecimal(double value, int decimals);
