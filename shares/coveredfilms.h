// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <array>

class QImage;

// Two films, 2w × 2h pixels for a w × h secret, that each show a cover
// picture as a halftone and stacked show the secret (see CoveredRows).
// The covers are greys of the secret's size (Format_Grayscale8, a block a
// pixel); other sizes or formats throw std::invalid_argument.
//
// A block shows its cover's grey by its weight: 2 of 4 pixels black for
// white, 3 for black, so a cover's greys are compressed into that range.
// Which weight a block takes is decided by error diffusion over the film's
// pixels, the error of every pixel passed on, the pixels that the
// arrangement placed at random too, so that later blocks make up for
// where black happened to fall. Only seven tenths of each error are passed
// on: that costs some tone, dark greys showing a little darker and light
// ones lighter, and shows the picture with less noise. The decision for a block is made before its
// arrangement is drawn, from its cover and the film's pixels before it
// alone: the arrangement stays uniformly random from the secure source, so
// a film alone says nothing of the secret or of the other cover, and two
// deals of the same pictures differ.
std::array<MonoRaster, 2> dealCoveredFilms(const MonoRaster &secret, const QImage &cover1, const QImage &cover2);
