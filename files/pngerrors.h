// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <png.h>

// libpng reports an error by calling an error function that must not
// return. Made with these, a libpng structure keeps the error's message and
// jumps back to runPng, which returns false; the program goes on in C++.

// libpng's last error, to give as the error pointer.
struct PngFailure
{
    char message[128] = "";
};

void pngFailed(png_structp png, png_const_charp message);
// Warnings, such as a damaged ancillary chunk that libpng skips, change
// nothing read or written.
void pngWarned(png_structp png, png_const_charp message);

// Runs `steps`, whose calls into libpng leave no object with a destructor
// alive should they fail (such an object would never be destroyed); false
// where libpng failed.
bool runPng(png_structp png, const std::function<void()> &steps);
