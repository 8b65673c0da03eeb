// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The drag of share 2, shared by the window's mouse handlers, its
// activation and the pipeline that draws share 2.

// The y in the paint box at which share 2 is drawn, in pixels: 0 at load,
// 310 once the window is first shown; a drag never sets it below 50 and
// sets no upper bound.
extern int Bild2Top;
// The paint box y of the last mouse-down or drag move, in pixels.
extern int LastMouseY;
// Whether a drag is in progress.
extern bool Dragging;
