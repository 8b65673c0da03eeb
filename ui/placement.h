// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

class QRect;

// Where a window that asks for `wanted` goes on a screen whose free area is
// `available`: where it asked, if it fits; else moved just enough to lie
// wholly inside; and on a screen too small for it, with its top-left corner
// inside, so that its title and its start are always visible.
QPoint fittedPosition(const QRect &wanted, const QRect &available);
