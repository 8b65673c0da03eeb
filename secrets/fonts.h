// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The picture is laid out at 96 logical dots per inch on every screen; Qt
// enlarges the logical pixels to the screen's scale.
constexpr int LayoutDpi = 96;

// The character height in pixels of a font of the given points on a screen
// of the given dots per inch, rounded to nearest: 11 points are 15 pixels
// and 10 points 13 pixels at 96 dpi.
int pixelHeight(int points, int dpi);

// "Verdana" at a character height of pixelSize, hinted vertically on every
// screen. Where Verdana is not
// installed, DejaVu Sans stands in for it explicitly, so that every machine
// without Verdana draws the same pixels instead of whatever fontconfig picks.
QFont verdana(int pixelSize);
