#pragma once

#include "monoraster.h"

// Builds share 2 from a fresh copy of the key share: for every black message
// pixel (x, y) with 3 ≤ x ≤ 199 and 3 ≤ y ≤ 99, the share block at (2x, 2y)
// gets the pattern the key share's block does not have; every other block
// stays equal to the key share's. Stacked on the key share, a message block
// then covers all four pixels and every other block two.
MonoRaster encodeShare(const MonoRaster &keyShare, const MonoRaster &message);
