// SPDX-License-Identifier: GPL-3.0-or-later
#include "linebreaker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace {

// Lays out at most maxLines lines of text; `complete` tells whether they
// reach its end.
QList<DisplayLine> layOut(const QString &text, const QFont &font, int width, int maxLines, bool *complete)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // glyphRuns() takes the shaped glyphs instead of shaping again

    // Every line's baseline lies one ascent of the font below its cell's top,
    // even where a fallback font for some characters is taller.
    const qreal ascent = QFontMetricsF(font).ascent();
    QList<QTextLine> lines;
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, ascent - line.ascent()));
        lines << line;
    }
    layout.endLayout();

    QList<DisplayLine> display;
    for (const QTextLine &line : lines)
        display.append({text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator), line.glyphRuns()});
    *complete = lines.isEmpty() ? text.isEmpty() : lines.constLast().textStart() + lines.constLast().textLength() >= text.size();
    return display;
}

QString withLineSeparators(QString text)
{
    const QString separator(QChar::LineSeparator);
    text.replace(QStringLiteral("\r\n"), separator);
    text.replace(QLatin1Char('\r'), separator);
    text.replace(QLatin1Char('\n'), separator);
    return text;
}

// The first grapheme boundary at or after `position`: a head cut there ends
// with whole characters, never half a surrogate pair or a letter without its
// combining marks, which would break differently from the whole text. Reads
// a growing window of the text, as far as the character at `position` goes.
qsizetype characterEnd(const QString &text, qsizetype position)
{
    if (position >= text.size())
        return text.size();
    for (qsizetype window = position + 32;; window *= 2) {
        window = std::min(window, text.size());
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).left(window));
        finder.setPosition(position);
        if (!finder.isAtBoundary())
            finder.toNextBoundary();
        // A boundary before the window's end has seen both its neighbours.
        if (finder.position() < window || window == text.size())
            return finder.position();
    }
}

} // namespace

QList<DisplayLine> displayLines(const QString &text, const QFont &font, int width, int maxLines, bool *whole)
{
    // Lay out a growing head of the text until the visible lines end inside
    // it: the lines after them never change how they break.
    for (qsizetype head = 128;; head *= 2) {
        head = characterEnd(text, head);
        bool complete = false;
        QList<DisplayLine> lines = layOut(withLineSeparators(text.left(head)), font, width, maxLines, &complete);
        if (!complete || head >= text.size()) {
            if (whole)
                *whole = complete;
            return lines;
        }
    }
}
