// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "monoraster.h"

#include <QWidget>

// A hidden holder of one share: I1 holds the key share, I2 share 2.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr) : QWidget(parent) {}

    const MonoRaster &picture() const { return raster; }
    void setPicture(MonoRaster picture) { raster = std::move(picture); }

private:
    MonoRaster raster;
};
