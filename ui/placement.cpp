// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <QRect>
#include <algorithm>

namespace {

// One axis: the start moves back from the far edge, then never before the near one.
int fitted(int start, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

} // namespace

QPoint fittedPosition(const QRect &wanted, const QRect &available)
{
    return {fitted(wanted.x(), wanted.width(), available.x(), available.width()),
            fitted(wanted.y(), wanted.height(), available.y(), available.height())};
}
