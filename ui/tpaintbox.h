// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The picture area: a plain surface that hands its paint and mouse events to
// the window's handlers. The canvas exists only while it paints, since Qt
// draws on a widget only inside its paint event.
class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // The painter of the paint event in progress, or null outside one.
    QPainter *canvas() const { return painter; }

signals:
    void paint();
    void mouseDown(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);
    void mouseWheel(QWheelEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override { emit mouseDown(event); }
    void mouseMoveEvent(QMouseEvent *event) override { emit mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { emit mouseUp(event); }
    void wheelEvent(QWheelEvent *event) override { emit mouseWheel(event); }

private:
    QPainter *painter = nullptr;
};
