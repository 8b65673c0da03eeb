// SPDX-License-Identifier: GPL-3.0-or-later
#include "stackingview.h"

#include "allocation.h"
#include "fonts.h"
#include "monoraster.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int Bild1CaptionTop = 25;
constexpr int Bild2CaptionTop = 285;
constexpr QRgb WhitePixel = 0xFFFFFFFF;
constexpr QRgb BlackPixel = 0xFF000000;

using EightPixels = std::array<QRgb, 8>;

// The eight view pixels of each byte of raster bits, least significant bit
// leftmost. Copying a row of them draws a raster opaque; and-ing with them
// draws it transparent, since white leaves a pixel alone and black clears it.
const std::array<EightPixels, 256> &pixelsOfByte()
{
    static const auto table = [] {
        std::array<EightPixels, 256> t{};
        for (int byte = 0; byte < 256; ++byte)
            for (int i = 0; i < 8; ++i)
                t[byte][i] = (byte >> i) & 1 ? BlackPixel : WhitePixel;
        return t;
    }();
    return table;
}

template<bool Transparent>
void drawPixel(QRgb *out, QRgb pixel)
{
    *out = Transparent ? *out & pixel : pixel;
}

// Draws row y of the raster, columns [from, to), at view pixel `out`: whole
// bytes of bits eight pixels at a time, the ragged ends pixel by pixel.
template<bool Transparent>
void drawRow(QRgb *out, const MonoRaster &raster, int y, int from, int to)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel x lies in byte x / 8 of a row");
    const auto &table = pixelsOfByte();
    const auto *bytes = reinterpret_cast<const quint8 *>(raster.row(y));
    const int firstByte = std::min(to, (from + 7) / 8 * 8);
    const int endOfBytes = std::max(firstByte, to / 8 * 8);
    const auto pixelByPixel = [&](int begin, int end) {
        for (int x = begin; x < end; ++x, ++out)
            drawPixel<Transparent>(out, raster.isBlack(x, y) ? BlackPixel : WhitePixel);
    };
    pixelByPixel(from, firstByte);
    for (int x = firstByte; x < endOfBytes; x += 8, out += 8) {
        const EightPixels &pixels = table[bytes[x / 8]];
        if (Transparent) {
            // Through a local copy, which the compiler knows apart from the
            // table, so that it ands all eight pixels at once.
            EightPixels under;
            std::memcpy(under.data(), out, sizeof under);
            for (int i = 0; i < 8; ++i)
                under[i] &= pixels[i];
            std::memcpy(out, under.data(), sizeof under);
        } else {
            std::memcpy(out, pixels.data(), sizeof pixels);
        }
    }
    pixelByPixel(endOfBytes, to);
}

// Draws the raster with its top-left pixel at `at`; what falls outside the
// view is dropped.
void drawRaster(QImage &view, const MonoRaster &raster, QPoint at, bool transparent)
{
    // In 64 bits: `at` may be any int, INT_MIN included.
    const auto clip = [](qint64 from, int size) { return int(std::clamp<qint64>(from, 0, size)); };
    const int fromX = clip(-qint64(at.x()), raster.width());
    const int toX = clip(qint64(view.width()) - at.x(), raster.width());
    const int fromY = clip(-qint64(at.y()), raster.height());
    const int toY = clip(qint64(view.height()) - at.y(), raster.height());
    uchar *const bits = view.bits();
    for (int y = fromY; y < toY; ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(bits + (at.y() + y) * view.bytesPerLine()) + at.x() + fromX;
        if (transparent)
            drawRow<true>(out, raster, y, fromX, toX);
        else
            drawRow<false>(out, raster, y, fromX, toX);
    }
}

void drawCaptions(QImage &view, int x0)
{
    QPainter painter(&view);
    QFont font = verdana(pixelHeight(10, LayoutDpi));
    font.setStyleStrategy(QFont::NoAntialias); // black letters, even over share 2's noise
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Qt places text by its baseline; the caption's cell starts one ascent above.
    const int ascent = QFontMetrics(font).ascent();
    painter.drawText(x0, Bild1CaptionTop + ascent, QStringLiteral("Bild 1"));
    painter.drawText(x0, Bild2CaptionTop + ascent, QStringLiteral("Bild 2"));
}

int leftOfShares(const QSize &size, const MonoRaster &keyShare)
{
    return (size.width() - keyShare.width()) / 2;
}

// The view without share 2: the white ground, the key share and the
// captions. Share 2 then only darkens it, and the captions only blacken, so
// laying share 2 on last gives the pixels that drawing the captions last does.
// Neither the key share nor the size changes from one event to the next, so
// this is drawn once for them and copied.
const QImage &backdrop(const MonoRaster &keyShare, const QSize &size)
{
    static MonoRaster drawnKey;
    static QImage drawn;
    if (drawn.size() != size || drawnKey != keyShare) {
        drawn = QImage(); // the old one's memory first, for the new one
        QImage ground = newImage(size, QImage::Format_RGB32, "view");
        ground.fill(WhitePixel);
        const int x0 = leftOfShares(size, keyShare);
        drawRaster(ground, keyShare, QPoint(x0, KeyShareTop), false);
        drawCaptions(ground, x0);
        drawnKey = keyShare;
        drawn = ground;
    }
    return drawn;
}

} // namespace

QImage stackingView(const MonoRaster &keyShare, const MonoRaster &share2, int bild2Top, const QSize &size)
{
    QImage view = newImage(size, QImage::Format_RGB32, "view");
    if (view.isNull())
        return view; // a view of no pixels shows nothing
    const QImage &ground = backdrop(keyShare, size);
    std::memcpy(view.bits(), ground.constBits(), size_t(ground.sizeInBytes()));
    drawRaster(view, share2, QPoint(leftOfShares(size, keyShare), bild2Top), true);
    return view;
}
