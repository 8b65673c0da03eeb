// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QSizeF>

// The window's client area in logical pixels, as laid out at 96 dpi.
inline const QSize Form1ClientSize(540, 620);

// Zooms come in quarters: at a quarter's multiple a pixel of the shares is
// a whole number of screen pixels wide, or alternates between two
// neighbouring whole numbers in a short fixed pattern.
constexpr double ZoomStep = 0.25;
constexpr double MaxZoom = 4; // a window four times as large fills a projector's screen

// The largest multiple of `step`, from 1 up to `most`, at which `content`
// enlarged by it fits in `area`; 1 where not even that fits.
double fittingZoom(const QSize &content, const QSizeF &area, double most, double step = ZoomStep);

// The factor of device pixels per logical pixel at which the window is
// drawn: `wanted`, lowered in steps of `step` to the largest at which the
// window fits in `available` device pixels, and never below 1.
double fittingScale(double wanted, const QSize &available, double step);

// Makes the application created next draw at exactly `factor` device
// pixels per logical pixel, whatever the desktop's dpi asks for. Qt fixes
// its scale when the application is created, so this must come before.
void forceScale(double factor);
