// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include "windowscale.h"

#include <QPainter>
#include <cmath>

TPaintBox::TPaintBox(QWidget *parent)
    : QWidget(parent)
{
    // Every paint covers the whole box, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    painter = &p;
    emit paint();
    painter = nullptr;
}

QRectF TPaintBox::viewRect() const
{
    // In device pixels, so that the zoom on the screen is a quarter's multiple whatever Qt's own scale.
    const double scale = devicePixelRatioF();
    const QSizeF box = QSizeF(size()) * scale;
    const QSizeF shown = QSizeF(ViewSize) * fittingZoom(ViewSize, box, MaxZoom * scale);
    const QPointF corner(std::floor((box.width() - shown.width()) / 2), std::floor((box.height() - shown.height()) / 2));
    return QRectF(corner / scale, shown / scale);
}

QPoint TPaintBox::toView(const QPointF &position) const
{
    const QRectF shown = viewRect();
    const double zoom = shown.width() / ViewSize.width();
    return QPoint(int(std::floor((position.x() - shown.left()) / zoom)), int(std::floor((position.y() - shown.top()) / zoom)));
}
