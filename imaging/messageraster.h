#pragma once

#include "linebreaker.h"
#include "monoraster.h"

#include <QFont>

// The secret picture that share 2 hides: the text, black on white, one
// message pixel for each 2 × 2 block of a share.
constexpr int MessageWidth = 200;
constexpr int MessageHeight = 100;

// Bold "Verdana" at 11 points, rasterised without smoothing so that every
// pixel is text or not. It draws the message and breaks its lines.
QFont messageFont();

// Draws display line k with the top-left of its character cell at
// (5, 5 + 17·k). Lines from 6 on would fall wholly below the raster.
MonoRaster messageRaster(const QList<DisplayLine> &lines);
