// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The primary screen as the desktop sets it up.
struct ScreenInfo
{
    double scale = 1; // device pixels per logical pixel that the desktop asks for
    QSize available;  // the screen's free area, in device pixels
};

// Reads the primary screen before the window's application exists, through
// a short-lived one that takes Qt's own options (such as -platform and
// -display) from a copy of the command line. Where there is no display,
// says so in one line on stderr and ends the program with status 1.
ScreenInfo readScreen(int argc, char *argv[]);
