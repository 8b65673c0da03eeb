// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngerrors.h"

#include <csetjmp>
#include <cstring>

void pngFailed(png_structp png, png_const_charp message)
{
    auto *failure = static_cast<PngFailure *>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// Nothing lives in this function's frame but its arguments, which a jump
// back leaves as they were.
bool runPng(png_structp png, const std::function<void()> &steps)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    steps();
    return true;
}
