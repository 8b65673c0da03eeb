// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stackingview.h"

#include <QImage>

// How many of the four pixels of a key share block are black in a 540-wide
// view: block (bx, by) of the key share lies at (70 + 2·bx, 50 + 2·by).
inline int blackInKeyShareBlock(const QImage &view, int bx, int by)
{
    int black = 0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            black += view.pixel(70 + 2 * bx + dx, KeyShareTop + 2 * by + dy) == 0xFF000000;
    return black;
}
