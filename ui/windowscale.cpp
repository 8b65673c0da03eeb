// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowscale.h"

#include <QByteArray>
#include <algorithm>

int fittingScale(int wanted, const QSize &available)
{
    const int fits = std::min(available.width() / Form1ClientSize.width(), available.height() / Form1ClientSize.height());
    return std::max(1, std::min(wanted, fits));
}

void forceScale(int factor)
{
    // Without Qt's own scaling from the desktop's dpi, its global factor is the whole scale.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
