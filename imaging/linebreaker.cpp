#include "linebreaker.h"

#include <QFont>
#include <QTextLayout>

namespace {

// Lays out at most VisibleLines lines of text; `complete` tells whether they
// reach its end.
QStringList layOut(const QString &text, const QFont &font, int width, bool *complete)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);

    QStringList lines;
    int end = 0;
    layout.beginLayout();
    while (lines.size() < VisibleLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    *complete = end >= text.size();
    return lines;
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

QStringList displayLines(const QString &text, const QFont &font, int width)
{
    const QString all = withLineSeparators(text);
    // Lay out a growing head of the text until the visible lines end inside
    // it: the lines after them never change how they break.
    for (qsizetype head = 256;; head *= 4) {
        bool complete = false;
        const QStringList lines = layOut(all.left(head), font, width, &complete);
        if (!complete || head >= all.size())
            return lines;
    }
}
