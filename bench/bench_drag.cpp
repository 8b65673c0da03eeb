// SPDX-License-Identifier: GPL-3.0-or-later
// One drag step through Qt's real event path: a mouse move delivered to the
// paint box, the handler, the synchronous repaint, the pipeline and the paint.
#include "keyshare.h"
#include "tform1.h"
#include "tpaintbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void send(QWidget *widget, QEvent::Type type, int y)
{
    const QPointF at(270, y);
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void BM_DragMove(benchmark::State &state)
{
    TForm1 form(shippedKeyShare());
    form.show();
    QApplication::processEvents();
    auto *paintBox = form.findChild<TPaintBox *>(QStringLiteral("PaintBox1"));
    send(paintBox, QEvent::MouseButtonPress, 300);
    int y = 300;
    for (auto _ : state) {
        y = y == 300 ? 301 : 300;
        send(paintBox, QEvent::MouseMove, y);
    }
    send(paintBox, QEvent::MouseButtonRelease, y);
}
BENCHMARK(BM_DragMove);

} // namespace
