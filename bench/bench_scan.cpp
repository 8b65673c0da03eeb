// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning a 12-megapixel JPEG photo of a key share's page, decode
// included, against decoding that photo alone: the scan must cost at most
// four decodes, one of them following the film where it bends. The photo
// is made once: the real page drawn as print draws it, turned a little on
// a wooden table and filling most of a 4000 × 3000 frame, stored as a
// camera stores it.
// The ratio is BM_ScanPhoto's time over BM_DecodePhoto's.
// Run:   build/bench/velunor_bench --benchmark_filter=Photo --benchmark_repetitions=5
#include "keygenerator.h"
#include "photo.h"
#include "scan.h"
#include "sheetfiles.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A phone camera's photo, and the quality it stores it at.
constexpr int PhotoWidth = 4000, PhotoHeight = 3000;
constexpr int JpegQuality = 90;
// How much of the frame's height the page fills, and how far it lies turned.
constexpr double PageFill = 0.85;
constexpr double TurnDegrees = 4;

struct PhotoOfPage
{
    QTemporaryDir folder;
    QString path;
    MonoRaster key;
    SheetLayout layout;
};

const PhotoOfPage &photoOfPage()
{
    static PhotoOfPage photo = [] {
        PhotoOfPage made;
        made.key = newKeyShare(400, 200);
        const SheetSet sheets = pairSheets(made.key, made.key, SheetOptions(), QDate(2026, 1, 1));
        made.layout = sheets.layout;
        const double dotsPerMm = PageFill * PhotoHeight / std::min(made.layout.page.width(), made.layout.page.height());
        QImage page(QSize(int(made.layout.page.width() * dotsPerMm), int(made.layout.page.height() * dotsPerMm)), QImage::Format_RGB32);
        page.setDotsPerMeterX(int(dotsPerMm * 1000));
        page.setDotsPerMeterY(int(dotsPerMm * 1000));
        page.fill(Qt::white);
        QPainter pagePainter(&page);
        drawSheet(pagePainter, made.layout, sheets.pages[0], sheets.labels);
        pagePainter.end();
        // The page's long side lies along the frame's.
        if (page.height() > page.width())
            page = page.transformed(QTransform().rotate(90));
        QImage frame(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
        frame.fill(QColor(150, 110, 70));
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(PhotoWidth / 2.0, PhotoHeight / 2.0);
        painter.rotate(TurnDegrees);
        painter.drawImage(QPointF(-page.width() / 2.0, -page.height() / 2.0), page);
        painter.end();
        made.path = made.folder.filePath(QStringLiteral("photo.jpg"));
        if (!frame.save(made.path, "JPEG", JpegQuality))
            qFatal("cannot write the photo %s", qPrintable(made.path));
        return made;
    }();
    return photo;
}

void BM_DecodePhoto(benchmark::State &state)
{
    const PhotoOfPage &photo = photoOfPage();
    for (auto _ : state) {
        const QImage decoded(photo.path);
        benchmark::DoNotOptimize(decoded.constBits());
    }
}
BENCHMARK(BM_DecodePhoto)->Unit(benchmark::kMillisecond);

void BM_ScanPhoto(benchmark::State &state)
{
    const PhotoOfPage &photo = photoOfPage();
    ScanResult read;
    for (auto _ : state) {
        read = scanShare(readPhoto(photo.path).grey, photo.key, FilmGrid::Blocks, photo.layout);
        benchmark::DoNotOptimize(read.brokenBlocks);
    }
    // A photo read poorly would be read faster: the broken blocks show it was not.
    state.counters["broken_blocks"] = read.brokenBlocks;
    state.counters["photo_pixels"] = read.photoPixels;
}
BENCHMARK(BM_ScanPhoto)->Unit(benchmark::kMillisecond);

} // namespace
