// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpaintbox.h"

#include <QPainter>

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
