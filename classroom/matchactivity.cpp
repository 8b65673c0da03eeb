// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchactivity.h"

#include "securerandom.h"

#include <QSet>
#include <utility>

namespace {

QString newCode(SecureRandom &random)
{
    constexpr quint32 letters = sizeof(CodeAlphabet) - 1;
    QString code;
    for (int i = 0; i < CodeLength; ++i)
        code += QLatin1Char(CodeAlphabet[random.bounded(letters)]);
    return code;
}

} // namespace

MatchActivity newMatchActivity(int pairs)
{
    SecureRandom random;
    MatchActivity activity;
    QSet<QString> used;
    while (activity.codes.size() < 2 * pairs) {
        const QString code = newCode(random);
        if (!used.contains(code)) {
            used.insert(code);
            activity.codes << code;
        }
    }
    for (int film = 0; film < 2 * pairs; ++film)
        activity.order.push_back(film);
    // Fisher–Yates: every order equally likely.
    for (int i = 2 * pairs - 1; i > 0; --i)
        std::swap(activity.order[std::size_t(i)], activity.order[random.bounded(quint32(i + 1))]);
    return activity;
}
