#include "messageraster.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <new>

namespace {

constexpr int LineLeft = 5;  // pixels from the left edge to each line's character cell
constexpr int FirstTop = 5;  // top of line 0's character cell
constexpr int LinePitch = 17; // pixels from one line's top to the next, whatever the font

QImage drawLines(const QStringList &lines, const QFont &font)
{
    QImage canvas(MessageWidth, MessageHeight, QImage::Format_Grayscale8);
    if (canvas.isNull())
        throw std::bad_alloc();
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(font).ascent();
    // Qt places text by its baseline; the line's cell starts one ascent above.
    for (int k = 0; k < lines.size(); ++k)
        painter.drawText(LineLeft, FirstTop + LinePitch * k + ascent, lines[k]);
    return canvas;
}

} // namespace

QFont messageFont(int dpi)
{
    QFont font = verdana(pixelHeight(11, dpi));
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

MonoRaster messageRaster(const QStringList &lines, const QFont &font)
{
    const QImage canvas = drawLines(lines, font);
    MonoRaster message(MessageWidth, MessageHeight);
    for (int y = 0; y < MessageHeight; ++y) {
        const uchar *grey = canvas.constScanLine(y);
        for (int x = 0; x < MessageWidth; ++x)
            if (grey[x] != 0xFF)
                message.setPixel(x, y, MonoRaster::Black);
    }
    return message;
}
