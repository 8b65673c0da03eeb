// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linebreaker.h"
#include "monoraster.h"

#include <QFont>
#include <QSize>

// The secret picture that share 2 hides: the text, black on white, one
// message pixel for each 2 × 2 block of a share.
constexpr int MessageWidth = 200;
constexpr int MessageHeight = 100;

// The message font's character height: 11 points at 96 dpi.
constexpr int MessageTextPixels = 15;
// Pixels from one line's top to the next at that height, whatever the font.
constexpr int LinePitch = 17;

// Bold "Verdana" at 11 points, rasterised without smoothing so that every
// pixel is text or not. It draws the message and breaks its lines.
QFont messageFont();

// Draws display line k with the top-left of its character cell at
// (5, 5 + pitch·k). In the window's 200 × 100 raster, lines from 6 on
// would fall wholly below it. Only the glyphs are drawn: the message font
// neither underlines nor strikes out.
MonoRaster messageRaster(const QList<DisplayLine> &lines, const QSize &size = QSize(MessageWidth, MessageHeight),
                         int pitch = LinePitch);

// How a text is laid out in a message raster of any size, as the window
// lays it out in its own: the message font and pitch, both scaled to
// textPixels; lines wrapped at the raster's width less 10; as many lines as
// start inside the raster. At 200 × 100 and 15 pixels, the window's layout.
struct TextLayout
{
    QSize size;    // of the message raster
    QFont font;
    int pitch;     // pixels from one line's top to the next
    int wrapWidth; // in pixels
    int lines;     // the most that can show
};
TextLayout textLayout(const QSize &size, int textPixels = MessageTextPixels);

// A text laid out so: the lines whose ink lies wholly inside the raster,
// from the first, and whether they hold all of the text.
struct FittedText
{
    QList<DisplayLine> lines;
    bool whole = false;
    int characters = 0; // of the text, that the lines show
};
FittedText fitText(const QString &text, const TextLayout &layout);

// The message raster of those lines.
MonoRaster textMessage(const FittedText &text, const TextLayout &layout);
