// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The picture area: a plain surface that hands its paint and mouse events to
// the window's handlers. The canvas exists only while it paints, since Qt
// draws on a widget only inside its paint event.
//
// The picture is composed at its own size, ViewSize, and shown enlarged
// by the largest quarter's multiple of screen pixels that the box holds,
// centred: in the window at its own size, on the whole screen as large as
// fits.
class TPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPaintBox(QWidget *parent = nullptr);

    // The picture's own size: the box's in the window.
    static constexpr QSize ViewSize{540, 550};

    // The painter of the paint event in progress, or null outside one.
    QPainter *canvas() const { return painter; }

    // Where the picture is shown in the box, enlarged.
    QRectF viewRect() const;
    // The picture's pixel under a point of the box, such as the mouse's.
    QPoint toView(const QPointF &position) const;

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
