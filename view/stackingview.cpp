// SPDX-License-Identifier: GPL-3.0-or-later
#include "stackingview.h"

#include "allocation.h"
#include "fonts.h"
#include "monoraster.h"

#include <QFontMetrics>
#include <QImage>
#include <QMutex>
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
// leftmost.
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

// Writes row y of the view's pixels from its ink: white words of ink as they
// are, the rest eight pixels at a time, the ragged end pixel by pixel.
void paintRow(QRgb *out, const MonoRaster &ink, int y)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel x lies in byte x / 8 of a row");
    const auto &table = pixelsOfByte();
    const auto *bytes = reinterpret_cast<const quint8 *>(ink.row(y));
    for (int w = 0; w < ink.wordsPerRow(); ++w) {
        const int from = 64 * w;
        const int to = std::min(ink.width(), from + 64);
        if (ink.word(y, w) == 0) {
            std::fill(out + from, out + to, WhitePixel);
            continue;
        }
        const int endOfBytes = to / 8 * 8;
        for (int x = from; x < endOfBytes; x += 8)
            std::memcpy(out + x, table[bytes[x / 8]].data(), sizeof(EightPixels));
        for (int x = endOfBytes; x < to; ++x)
            out[x] = ink.isBlack(x, y) ? BlackPixel : WhitePixel;
    }
}

bool sameRow(const MonoRaster &a, const MonoRaster &b, int y)
{
    return std::equal(a.row(y), a.row(y) + a.wordsPerRow(), b.row(y));
}

// The view last drawn and its ink. From one event to the next most rows of
// the view keep their ink: a keystroke changes the rows of a line or two of
// the message, a drag step those that share 2 leaves or covers. Those rows
// keep their pixels, in a view that no one else holds any more.
class LastView
{
public:
    QImage show(MonoRaster ink)
    {
        const QMutexLocker locker(&mutex);
        const QSize size(ink.width(), ink.height());
        const bool kept = view.size() == size && view.isDetached();
        if (!kept) {
            view = QImage(); // the old one's memory first, for the new one
            view = newImage(size, QImage::Format_RGB32, "view");
        }
        uchar *const pixels = view.bits();
        for (int y = 0; y < ink.height(); ++y)
            if (!kept || !sameRow(ink, viewInk, y))
                paintRow(reinterpret_cast<QRgb *>(pixels + y * view.bytesPerLine()), ink, y);
        viewInk = std::move(ink);
        return view;
    }

private:
    QMutex mutex;
    QImage view;
    MonoRaster viewInk;
};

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

// The captions' black pixels in a view of that size: drawn once for it, as
// the size does not change from one event to the next.
MonoRaster captionInk(const QSize &size, int x0)
{
    static QMutex mutex;
    static QSize drawnSize;
    static int drawnX0 = 0;
    static MonoRaster drawn;
    const QMutexLocker locker(&mutex);
    if (drawnSize != size || drawnX0 != x0) {
        // The old one's memory first, for the new one; forgotten until then.
        drawnSize = QSize();
        drawn = MonoRaster();
        QImage captions = newImage(size, QImage::Format_RGB32, "view");
        captions.fill(WhitePixel);
        drawCaptions(captions, x0);
        MonoRaster ink = newRaster(size, "view");
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (captions.pixel(x, y) != WhitePixel)
                    ink.setPixel(x, y, MonoRaster::Black);
        drawnSize = size;
        drawnX0 = x0;
        drawn = std::move(ink);
    }
    return copyOf(drawn, "view");
}

} // namespace

QImage stackingView(const MonoRaster &keyShare, const MonoRaster &share2, int bild2Top, const QSize &size)
{
    if (size.isEmpty())
        return QImage(); // a view of no pixels shows nothing
    // The key share lies on white, so drawn opaque or as film it blackens
    // the same pixels; every part of the view only blackens, in any order.
    const int x0 = leftOfShares(size, keyShare);
    MonoRaster ink = captionInk(size, x0);
    ink.blacken(keyShare, QPoint(x0, KeyShareTop));
    ink.blacken(share2, QPoint(x0, bild2Top));
    static LastView last;
    return last.show(std::move(ink));
}
