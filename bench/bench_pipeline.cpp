// SPDX-License-Identifier: GPL-3.0-or-later
// The per-event pipeline as the window runs it, from text to the composed
// view, against the floor: a white view with two shares copied into it.
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "shareencoder.h"
#include "stackingview.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

const QSize ViewSize(540, 550);

QImage shareImage()
{
    QImage share(KeyShareWidth, KeyShareHeight, QImage::Format_RGB32);
    share.fill(Qt::gray);
    return share;
}

void copyInto(QImage &view, const QImage &share, int top)
{
    for (int y = 0; y < share.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(view.scanLine(top + y)) + 70, share.constScanLine(y),
                    share.bytesPerLine());
}

void BM_Floor(benchmark::State &state)
{
    const QImage key = shareImage();
    const QImage share2 = shareImage();
    QImage view(ViewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        view.fill(0xFFFFFFFF);
        copyInto(view, key, 50);
        copyInto(view, share2, 310);
        benchmark::DoNotOptimize(view.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor);

// Events with the texts in turn.
void runPipeline(benchmark::State &state, const QStringList &texts)
{
    const MonoRaster key = shippedKeyShare();
    const QFont font = messageFont();
    qsizetype next = 0;
    for (auto _ : state) {
        const QString &text = texts[next++ % texts.size()];
        const MonoRaster message = messageRaster(displayLines(text, font, MemoTextWidth));
        const MonoRaster share2 = encodeShare(key, message);
        const QImage view = stackingView(key, share2, 310, ViewSize);
        benchmark::DoNotOptimize(view.constBits());
    }
}

void BM_Pipeline(benchmark::State &state, const QString &text)
{
    runPipeline(state, {text});
}

// Keystrokes that type and delete a letter at the text's front, so that
// every line wraps anew and every row of the message with ink changes.
void BM_Typing(benchmark::State &state, const QString &text)
{
    runPipeline(state, {text, QLatin1Char('W') + text});
}
BENCHMARK_CAPTURE(BM_Pipeline, default_text,
                  QStringLiteral("A mathematician is a machine for turning coffee into theorems."));
BENCHMARK_CAPTURE(BM_Pipeline, empty_text, QString());
// The longest text the input field holds, and a text that just fills the six
// visible lines as it does: the rest of the long text costs nothing.
BENCHMARK_CAPTURE(BM_Pipeline, text_of_32767, QStringLiteral("coffee into theorems ").repeated(1600).left(32767));
BENCHMARK_CAPTURE(BM_Pipeline, text_of_six_lines, QStringLiteral("coffee into theorems ").repeated(6));
BENCHMARK_CAPTURE(BM_Typing, text_of_six_lines, QStringLiteral("coffee into theorems ").repeated(6));

} // namespace
