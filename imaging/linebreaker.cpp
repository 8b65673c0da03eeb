#include "linebreaker.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace {

// Lays out at most VisibleLines lines of text; `complete` tells whether they
// reach its end.
QList<DisplayLine> layOut(const QString &text, const QFont &font, int width, bool *complete)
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
    while (lines.size() < VisibleLines) {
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
    *complete = lines.isEmpty() || lines.constLast().textStart() + lines.constLast().textLength() >= text.size();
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

} // namespace

QList<DisplayLine> displayLines(const QString &text, const QFont &font, int width)
{
    // Lay out a growing head of the text until the visible lines end inside
    // it: the lines after them never change how they break.
    for (qsizetype head = 128;; head *= 2) {
        bool complete = false;
        QList<DisplayLine> lines = layOut(withLineSeparators(text.left(head)), font, width, &complete);
        if (!complete || head >= text.size())
            return lines;
    }
}
