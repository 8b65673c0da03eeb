// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MonoRaster;
class QString;

// The fingerprint of a key share: the first eight bytes of the SHA-256 of
// its width and height (32-bit little-endian) and its rows from the top,
// each as its words of 64 pixels (little-endian, pixel x in bit x % 64),
// shown as four groups of four hex digits: "3f2a 9c01 77d4 e0b5". Equal
// pixels, equal fingerprint; a share 2 carries its key's, so that a share
// can be matched with the key it needs.
QString fingerprint(const MonoRaster &keyShare);
