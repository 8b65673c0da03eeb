// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement.h"
#include "targets.h"

#include <optional>
#include <vector>

struct FilmWarp;
struct SheetLayout;

// The pixel size, in millimetres, at which the film whose targets lie best
// as `layout`'s was printed, as the photo shows it: the targets' distances
// apart, which grow with the share, against their rings, which are the same
// at every pixel size. Good to some 5 %; nothing where no four targets lie
// as a sheet's.
std::optional<double> shownPixelMm(const std::vector<FoundTarget> &found, const SheetLayout &layout);

// The pixel size at which the film that lies as `shareToPhoto` places its
// share, `width` × `height` pixels, was printed, as such targets found as
// lie around its corners show it: each lies as far out from its corner,
// in millimetres, as `layout` draws it, whatever the pixel size. Nothing
// where none lies so, as where a patterned table hid every target.
std::optional<double> targetsPixelMm(const std::vector<FoundTarget> &found, const Homography &shareToPhoto, int width, int height,
                                     const SheetLayout &layout);

// The pixel size at which a film read at `layout`'s size was printed, from
// how its warp grows across the share: a film printed smaller than read
// lies ever farther out towards its targets, as if stretched.
double warpedPixelMm(const FilmWarp &warp, const SheetLayout &layout);
