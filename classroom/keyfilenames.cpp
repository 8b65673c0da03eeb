// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyfilenames.h"

#include <QTextBoundaryFinder>

namespace {

// File systems count a name's bytes, 255 at most on Linux; with the row's
// number and ".png" this leaves room for a folder's temporary names too.
constexpr int LongestNameBytes = 200;

bool forbidden(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
}

// The longest start of `name` of at most LongestNameBytes in UTF-8 that
// ends where a character as a reader sees it ends, a letter with its accents.
QString cut(const QString &name)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        if (name.left(next).toUtf8().size() > LongestNameBytes)
            break;
        end = next;
    }
    return name.left(end);
}

} // namespace

QString keyFileName(int row, const QString &name)
{
    QString safe;
    for (const QChar c : cut(name))
        safe += forbidden(c) ? QLatin1Char('_') : c;
    return QStringLiteral("%1-%2.png").arg(row, 3, 10, QLatin1Char('0')).arg(safe);
}
