// SPDX-License-Identifier: GPL-3.0-or-later
// The work of velunor-shares on shares of the window's size and of the
// largest size, per pixel: encoding a picture into share 2, and stacking
// two shares. Both grow linearly with the pixels.
#include "keygenerator.h"
#include "picturemessage.h"
#include "shareencoder.h"
#include "sharestack.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A photograph's stand-in: a grey gradient with a disc, 600 × 400.
QImage picture()
{
    QImage image(600, 400, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 600, 400);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::black);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::darkGray);
    painter.drawEllipse(QRect(150, 50, 300, 300));
    return image;
}

void BM_EncodePicture(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const MonoRaster key = newKeyShare(size.width(), size.height());
    const QImage secret = picture();
    for (auto _ : state) {
        const MonoRaster share2 = encodeShare(key, pictureMessage(secret, size / 2, FirstEncoded, Dither::Diffuse));
        benchmark::DoNotOptimize(share2.row(0));
    }
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}
BENCHMARK(BM_EncodePicture)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

void BM_Stack(benchmark::State &state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const MonoRaster a = newKeyShare(size.width(), size.height());
    const MonoRaster b = newKeyShare(size.width(), size.height());
    for (auto _ : state) {
        const MonoRaster stack = stackShares(a, b, QPoint(1, 0));
        benchmark::DoNotOptimize(stack.row(0));
    }
    state.SetItemsProcessed(state.iterations() * size.width() * size.height());
}
BENCHMARK(BM_Stack)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

} // namespace
