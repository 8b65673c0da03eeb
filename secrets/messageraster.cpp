// SPDX-License-Identifier: GPL-3.0-or-later
#include "messageraster.h"

#include "allocation.h"
#include "fonts.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr int LineLeft = 5;  // pixels from the left edge to each line's character cell
constexpr int FirstTop = 5;  // top of line 0's character cell
constexpr int Margins = 10;  // the wrap width is the raster's width less this

// The lines in grey, on a canvas whose rows are whole bytes of eight pixels.
QImage drawLines(const QList<DisplayLine> &lines, const QSize &size, int pitch)
{
    QImage canvas = newImage(QSize((size.width() + 7) / 8 * 8, size.height()), QImage::Format_Grayscale8,
                             "message raster");
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        for (int k = 0; k < lines.size(); ++k)
            for (const QGlyphRun &run : lines[k].glyphs)
                painter.drawGlyphRun(QPointF(LineLeft, FirstTop + pitch * k), run);
    }
    return canvas;
}

// Eight grey pixels as eight raster bits, pixel k in bit k, set where the
// pixel is not white: whole words at a time, for this runs on every event.
quint8 inkBits(const uchar *grey)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixel k is byte k of the word");
    quint64 pixels;
    std::memcpy(&pixels, grey, sizeof pixels);
    const quint64 ink = ~pixels; // a byte is 0 exactly where its pixel is white
    const quint64 highBits = 0x8080808080808080ull;
    const quint64 inked = (((ink & ~highBits) + ~highBits) | ink) & highBits;
    // Gathers the high bit of byte k into bit k.
    return quint8(((inked >> 7) * 0x0102040810204080ull) >> 56);
}

// Whether the lines' ink lies wholly inside the layout's raster: drawn on
// one larger by two characters each way, they have no ink beyond it.
bool inkInside(const QList<DisplayLine> &lines, const TextLayout &layout)
{
    const int margin = 2 * layout.font.pixelSize();
    const int larger = messageRaster(lines, layout.size + QSize(margin, margin), layout.pitch).blackCount();
    return larger == messageRaster(lines, layout.size, layout.pitch).blackCount();
}

} // namespace

QFont messageFont()
{
    QFont font = verdana(pixelHeight(11, LayoutDpi));
    Q_ASSERT(font.pixelSize() == MessageTextPixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MonoRaster messageRaster(const QList<DisplayLine> &lines, const QSize &size, int pitch)
{
    const QImage canvas = drawLines(lines, size, pitch);
    MonoRaster message = newRaster(size, "message raster");
    for (int y = 0; y < size.height(); ++y) {
        const uchar *grey = canvas.constScanLine(y);
        // The canvas's columns past the raster's width are dropped by setWord.
        for (int w = 0; 64 * w < canvas.width(); ++w) {
            quint64 word = 0;
            for (int x = 64 * w; x < std::min(canvas.width(), 64 * w + 64); x += 8)
                word |= quint64(inkBits(grey + x)) << (x % 64);
            message.setWord(y, w, word);
        }
    }
    return message;
}

TextLayout textLayout(const QSize &size, int textPixels)
{
    QFont font = messageFont();
    font.setPixelSize(textPixels);
    const int pitch = qRound(double(LinePitch) * textPixels / MessageTextPixels);
    const int lines = size.height() > FirstTop ? (size.height() - FirstTop + pitch - 1) / pitch : 0;
    return {size, font, pitch, size.width() - Margins, lines};
}

FittedText fitText(const QString &text, const TextLayout &layout)
{
    FittedText fitted;
    fitted.lines = displayLines(text, layout.font, layout.wrapWidth, layout.lines, &fitted.whole);
    // Usually only the last line or two reach past the raster's edge.
    while (!fitted.lines.isEmpty() && !inkInside(fitted.lines, layout)) {
        fitted.lines.removeLast();
        fitted.whole = false;
    }
    for (const DisplayLine &line : fitted.lines)
        fitted.characters += int(line.text.size());
    return fitted;
}

MonoRaster textMessage(const FittedText &text, const TextLayout &layout)
{
    return messageRaster(text.lines, layout.size, layout.pitch);
}
