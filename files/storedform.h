// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keyshare.h"
#include "monoraster.h"

class QByteArray;

// Reads a key share from its stored form: the class name "TBitmap" behind a
// one-byte length, a 32-bit little-endian byte count, then a one-bit BMP
// file of that many bytes with colour 0 white and colour 1 black, rows
// bottom-up. Throws std::runtime_error saying what is wrong with anything
// else; there is never a half-loaded share.
MonoRaster loadKeyShare(const QByteArray &stored);

// Whether the data begins as the stored form does, with its class name.
bool isStoredForm(const QByteArray &data);

// The stored form of a 400 × 200 share, as loadKeyShare reads it.
QByteArray storeKeyShare(const MonoRaster &share);
