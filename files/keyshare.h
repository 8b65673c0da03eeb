// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

class QByteArray;

// The key share "Bild 1": a fixed 400 × 200 share whose every block is
// PatternA or PatternB, chosen once by fair random bits and built into the
// program. It is shown to everyone, so it is no secret.
constexpr int KeyShareWidth = 400;
constexpr int KeyShareHeight = 200;

// Reads a key share from its stored form: the class name "TBitmap" behind a
// one-byte length, a 32-bit little-endian byte count, then a one-bit BMP
// file of that many bytes with colour 0 white and colour 1 black, rows
// bottom-up. Throws std::runtime_error saying what is wrong with anything
// else; there is never a half-loaded share.
MonoRaster loadKeyShare(const QByteArray &stored);

// The stored form of a 400 × 200 share, as loadKeyShare reads it.
QByteArray storeKeyShare(const MonoRaster &share);

// The key share built into the program, in its stored form and loaded.
QByteArray shippedKeyShareData();
MonoRaster shippedKeyShare();
