// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyfilenames.h"

namespace {

constexpr int LongestName = 80;

bool forbidden(QChar c)
{
    return c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

QString keyFileName(int row, const QString &name)
{
    QString safe;
    for (const QChar c : name.left(LongestName))
        safe += forbidden(c) ? QLatin1Char('_') : c;
    // A cut between the halves of a surrogate pair leaves half a character.
    if (!safe.isEmpty() && safe.back().isHighSurrogate())
        safe.chop(1);
    return QStringLiteral("%1-%2.png").arg(row, 3, 10, QLatin1Char('0')).arg(safe);
}
