// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheet.h"

// The default sheet options with every film on a page of its own, in the
// same place: the layout that a photo of one printed page is read against.
inline SheetOptions onePerPage()
{
    SheetOptions options;
    options.perPage = 1;
    return options;
}
