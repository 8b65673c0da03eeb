// SPDX-License-Identifier: GPL-3.0-or-later
// A 3 of 5 set of films, per film pixel, at about the window's share size
// and at the largest: dealing the five films from the secure source,
// stacking three of them, and revealing the secret from three of them; and
// dealing a covered pair. All must grow linearly with the pixels. Films are a whole number of 3 × 3
// blocks, so each case is the largest such size within the one it is named
// after (399 × 198 and 3999 × 3999); its time per pixel is read as if the
// named size were filled, which overstates the small case's by at most 1.3 %.
#include "coveredfilms.h"
#include "deal.h"
#include "reveal.h"
#include "scheme.h"
#include "sharestack.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A secret of a film's size in blocks: black where it is diagonal stripes,
// so that both matrices are dealt about equally often.
MonoRaster stripedSecret(int side, int filmWidth, int filmHeight)
{
    MonoRaster secret(filmWidth / side, filmHeight / side);
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x)
            if ((x + y) / 8 % 2)
                secret.setPixel(x, y, MonoRaster::Black);
    return secret;
}

void BM_DealThreeOfFive(benchmark::State &state)
{
    const Scheme scheme = thresholdScheme(3, 5);
    const MonoRaster secret = stripedSecret(scheme.side, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        const std::vector<MonoRaster> films = dealFilms(scheme, secret);
        benchmark::DoNotOptimize(films.back().row(0));
    }
    state.SetItemsProcessed(state.iterations() * secret.width() * secret.height() * 9);
}
BENCHMARK(BM_DealThreeOfFive)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

// A covered pair of the same film sizes, its covers two opposite ramps of
// grey: the halftone's error diffusion visits every film pixel of both.
void BM_DealCovered(benchmark::State &state)
{
    const MonoRaster secret = stripedSecret(CoveredSide, int(state.range(0)), int(state.range(1)));
    QImage cover1(secret.width(), secret.height(), QImage::Format_Grayscale8), cover2 = cover1;
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x) {
            cover1.scanLine(y)[x] = uchar(255 * x / secret.width());
            cover2.scanLine(y)[x] = uchar(255 - 255 * y / secret.height());
        }
    for (auto _ : state) {
        const auto films = dealCoveredFilms(secret, cover1, cover2);
        benchmark::DoNotOptimize(films.back().row(0));
    }
    state.SetItemsProcessed(state.iterations() * secret.width() * secret.height() * 4);
}
BENCHMARK(BM_DealCovered)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

void BM_RevealThreeOfFive(benchmark::State &state)
{
    const Scheme scheme = thresholdScheme(3, 5);
    const std::vector<MonoRaster> films =
        dealFilms(scheme, stripedSecret(scheme.side, int(state.range(0)), int(state.range(1))));
    const std::vector<MonoRaster> three = {films[0], films[2], films[4]};
    for (auto _ : state) {
        const MonoRaster secret = revealFilms(scheme, {0, 2, 4}, three);
        benchmark::DoNotOptimize(secret.row(0));
    }
    state.SetItemsProcessed(state.iterations() * films[0].width() * films[0].height());
}
BENCHMARK(BM_RevealThreeOfFive)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

void BM_StackThreeOfFive(benchmark::State &state)
{
    const Scheme scheme = thresholdScheme(3, 5);
    const std::vector<MonoRaster> films =
        dealFilms(scheme, stripedSecret(scheme.side, int(state.range(0)), int(state.range(1))));
    const std::vector<MonoRaster> three{films[0], films[2], films[4]};
    for (auto _ : state) {
        const MonoRaster stack = stackAligned(three);
        benchmark::DoNotOptimize(stack.row(0));
    }
    state.SetItemsProcessed(state.iterations() * films[0].width() * films[0].height());
}
BENCHMARK(BM_StackThreeOfFive)->Args({400, 200})->Args({4000, 4000})->Unit(benchmark::kMillisecond);

} // namespace
