// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"
#include "pixelsize.h"

#include <utility>

class QString;

// The key share the window shows, with the size its pixels have on paper.
struct WindowKey
{
    // A key share that comes from no file, such as the built-in one.
    WindowKey(MonoRaster pixels) : pixels(std::move(pixels)) {}
    WindowKey(MonoRaster pixels, double pixelMm, bool fromFile)
        : pixels(std::move(pixels)), pixelMm(pixelMm), fromFile(fromFile)
    {
    }

    MonoRaster pixels;
    double pixelMm = DefaultPixelMm; // the side of a pixel in saved shares and printed sheets
    bool fromFile = false;           // named by the user; the window's title shows its fingerprint
};

// The key share in `file`, which must be 400 × 200, at the pixel size the
// file records (0.4 mm where it records none); the built-in one when `file`
// is empty. Throws saying what is wrong.
WindowKey windowKeyShare(const QString &file);
