// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The window's client area in logical pixels, as laid out at 96 dpi.
inline const QSize Form1ClientSize(540, 620);

// The whole factor of device pixels per logical pixel at which the window
// is drawn: `wanted`, lowered to the largest factor at which the window
// fits in `available` device pixels, and never below 1.
int fittingScale(int wanted, const QSize &available);

// Makes the application created next draw at exactly `factor` device
// pixels per logical pixel, whatever the desktop's dpi asks for. Qt fixes
// its scale when the application is created, so this must come before.
void forceScale(int factor);
