// SPDX-License-Identifier: GPL-3.0-or-later
#include "messageraster.h"

#include "allocation.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QtMath>

namespace {

constexpr int LineLeft = 5;  // pixels from the left edge to each line's character cell
constexpr int FirstTop = 5;  // top of line 0's character cell
constexpr int Margins = 10;  // the wrap width is the raster's width less this

// The smallest rectangle that holds every pixel of a grey canvas that is
// not white; empty when all are.
QRect inkBox(const QImage &canvas)
{
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.constScanLine(y)[x] != 0xFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Glyph `index` of font number `font` with its origin at `fraction` of a
// pixel from a pixel's top-left corner. The painter draws it alike wherever
// that pixel is, only shifted, so one drawing serves every place.
struct GlyphKey
{
    int font;
    quint32 index;
    QPointF fraction;

    bool operator==(const GlyphKey &other) const
    {
        return font == other.font && index == other.index && fraction == other.fraction;
    }
};

size_t qHash(const GlyphKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.index, key.fraction.x(), key.fraction.y());
}

// A glyph's ink, and where its top-left pixel lies from the pixel that holds
// the glyph's origin.
struct GlyphInk
{
    MonoRaster ink;
    QPoint offset;
};

// The glyph drawn alone in black on a white canvas with room around its
// outline, which hinting may overstep; the room grows until no ink reaches
// the canvas's border. Only the ink's own box is kept, so that drawing the
// glyph touches no empty rows.
GlyphInk drawGlyph(const QRawFont &font, const GlyphKey &key)
{
    const QRect outline = font.boundingRect(key.index).toAlignedRect();
    for (int room = 4;; room *= 2) {
        const QRect area = outline.adjusted(-room, -room, room, room);
        QImage canvas = newImage(area.size(), QImage::Format_Grayscale8, "message raster");
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.setPen(Qt::black);
            QGlyphRun glyph;
            glyph.setRawFont(font);
            glyph.setGlyphIndexes({key.index});
            glyph.setPositions({key.fraction - QPointF(area.topLeft())});
            painter.drawGlyphRun(QPointF(), glyph);
        }
        const QRect box = inkBox(canvas);
        if (!box.isEmpty() && !canvas.rect().adjusted(1, 1, -1, -1).contains(box))
            continue;
        MonoRaster ink(box.width(), box.height());
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x)
                if (canvas.constScanLine(box.top() + y)[box.left() + x] != 0xFF)
                    ink.setPixel(x, y, MonoRaster::Black);
        return {std::move(ink), area.topLeft() + box.topLeft()};
    }
}

// Every glyph drawn so far, since a message's glyphs come back on every
// event: drawing them anew with a painter took most of the message's time.
// The cache holds fonts, so it is emptied while the application still
// holds its own.
class GlyphCache
{
public:
    static GlyphCache &instance()
    {
        static GlyphCache *cache = [] {
            qAddPostRoutine([] { GlyphCache::instance().clear(); });
            return new GlyphCache;
        }();
        return *cache;
    }

    // Draws the glyphs of the run with the run's origin at `origin`.
    void drawRun(MonoRaster &message, const QGlyphRun &run, QPointF origin)
    {
        const QMutexLocker locker(&mutex);
        const QRawFont font = run.rawFont();
        const int number = fontNumber(font);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const QPointF at = origin + positions[i];
            const QPoint pixel(qFloor(at.x()), qFloor(at.y()));
            const GlyphInk &glyph = find(font, {number, indexes[i], at - QPointF(pixel)});
            message.blacken(glyph.ink, pixel + glyph.offset);
        }
    }

private:
    // Glyphs of many fonts and sizes may pass by; this many are plenty for
    // any message's text.
    static constexpr qsizetype MaxGlyphs = 4096;

    // Glyphs know their font by its place in `fonts`: a font is a shared
    // object, too dear to copy for every glyph.
    int fontNumber(const QRawFont &font)
    {
        const qsizetype known = fonts.indexOf(font);
        if (known >= 0)
            return int(known);
        fonts.append(font);
        return int(fonts.size() - 1);
    }

    const GlyphInk &find(const QRawFont &font, const GlyphKey &key)
    {
        auto found = glyphs.constFind(key);
        if (found == glyphs.constEnd()) {
            if (glyphs.size() >= MaxGlyphs)
                glyphs.clear();
            found = glyphs.insert(key, drawGlyph(font, key));
        }
        return found.value();
    }

    void clear()
    {
        const QMutexLocker locker(&mutex);
        glyphs.clear();
        fonts.clear();
    }

    QMutex mutex;
    QList<QRawFont> fonts;
    QHash<GlyphKey, GlyphInk> glyphs;
};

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
    MonoRaster message = newRaster(size, "message raster");
    for (int k = 0; k < lines.size(); ++k)
        for (const QGlyphRun &run : lines[k].glyphs)
            GlyphCache::instance().drawRun(message, run, QPointF(LineLeft, FirstTop + pitch * k));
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
