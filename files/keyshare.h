// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QByteArray>

// The key share "Bild 1": a fixed 400 × 200 share whose every block is
// PatternA or PatternB, chosen once by fair random bits and built into the
// program. It is shown to everyone, so it is no secret.
constexpr int KeyShareWidth = 400;
constexpr int KeyShareHeight = 200;

// The key share built into the program, in its stored form and loaded.
QByteArray shippedKeyShareData();
MonoRaster shippedKeyShare();
