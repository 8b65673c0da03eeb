// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowscale.h"

#include <QByteArray>
#include <cmath>

double fittingZoom(const QSize &content, const QSizeF &area, double most, double step)
{
    const double fits = std::min(area.width() / content.width(), area.height() / content.height());
    const double zoom = std::floor(std::min(most, fits) / step) * step;
    return std::max(1.0, zoom);
}

double fittingScale(double wanted, const QSize &available, double step)
{
    return fittingZoom(Form1ClientSize, available, wanted, step);
}

void forceScale(double factor)
{
    // Without Qt's own scaling from the desktop's dpi, its global factor is the whole scale.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}
