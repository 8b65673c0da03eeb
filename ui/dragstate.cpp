// SPDX-License-Identifier: GPL-3.0-or-later
#include "dragstate.h"

// Single definitions behind the header's externs, so every user shares one state.
int Bild2Top = 0;
int LastMouseY = 0;
bool Dragging = false;
