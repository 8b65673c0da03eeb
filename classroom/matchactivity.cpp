// SPDX-License-Identifier: GPL-3.0-or-later
#include "matchactivity.h"

#include "deal.h"
#include "keygenerator.h"
#include "keyshare.h"
#include "randomgrid.h"
#include "scheme.h"
#include "securerandom.h"
#include "shareencoder.h"
#include "studentpairs.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <numeric>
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

// Fisher–Yates: every order of 0 to count − 1 equally likely.
std::vector<int> shuffled(int count, SecureRandom &random)
{
    std::vector<int> order(std::size_t(count), 0);
    std::iota(order.begin(), order.end(), 0);
    for (int i = count - 1; i > 0; --i)
        std::swap(order[std::size_t(i)], order[random.bounded(quint32(i + 1))]);
    return order;
}

// The students in groups of two drawn at random, the last of three where
// they are odd, each group in the roster's order.
QList<QList<int>> drawnGroups(int students)
{
    SecureRandom random;
    const std::vector<int> order = shuffled(students, random);
    QList<QList<int>> groups;
    for (int group = 0; group < matchGroupCount(students); ++group) {
        const bool lastOfThree = group == matchGroupCount(students) - 1 && students % 2 == 1;
        QList<int> members;
        for (int at = 2 * group; at < 2 * group + (lastOfThree ? 3 : 2); ++at)
            members << order[std::size_t(at)];
        std::sort(members.begin(), members.end());
        groups << members;
    }
    return groups;
}

// The group's secret: its first member's, or the next of `secrets`, named
// for its faults as that member's row.
Student groupSecret(const QList<Student> &students, const QList<int> &members, const QStringList &secrets, int &nextSecret)
{
    const Student &first = students[members.first()];
    if (!first.secret.isEmpty())
        return first;
    return {first.name, secrets.value(nextSecret++), first.line};
}

// The group's films: a key share and its share 2, or three films any two
// of which show the message; as random grids, a key and its share 2, or
// three films that show it all together.
QList<MonoRaster> groupFilms(int members, const MonoRaster &message, bool randomGrid)
{
    if (randomGrid)
        return randomGridFilms(message, members);
    if (members == 2) {
        MonoRaster key = newKeyShare(KeyShareWidth, KeyShareHeight);
        MonoRaster share2 = encodeShare(key, message);
        return {std::move(key), std::move(share2)};
    }
    const std::vector<MonoRaster> films = dealFilms(thresholdScheme(2, 3), message);
    return QList<MonoRaster>(films.begin(), films.end());
}

} // namespace

MatchActivity newMatchCodes(int films)
{
    SecureRandom random;
    MatchActivity activity;
    QSet<QString> used;
    while (activity.codes.size() < films) {
        const QString code = newCode(random);
        if (!used.contains(code)) {
            used.insert(code);
            activity.codes << code;
        }
    }
    activity.order = shuffled(films, random);
    return activity;
}

int matchGroupCount(int students)
{
    return students / 2;
}

MatchActivity newMatchActivity(const QList<Student> &students, const QStringList &secrets, bool randomGrid)
{
    MatchActivity activity = newMatchCodes(int(students.size()));
    activity.randomGrid = randomGrid;
    const QList<QList<int>> groups = drawnGroups(int(students.size()));
    QList<Student> groupSecrets;
    int nextSecret = 0;
    for (const QList<int> &members : groups)
        groupSecrets << groupSecret(students, members, secrets, nextSecret);
    const QList<MonoRaster> messages = secretMessages(groupSecrets);
    for (int group = 0; group < groups.size(); ++group)
        activity.groups.append({groups[group], groupSecrets[group].secret, groupFilms(int(groups[group].size()), messages[group], randomGrid)});
    return activity;
}

QStringList drawnSecrets(int count)
{
    // Short words that every student reads and no one mistakes, in the
    // sheets' language.
    const QStringList words = QCoreApplication::translate("Sheet", "Moon Gate Tree River Lamp Cloud Stone Bird Ship Star Door Rose Bell Coin Fox "
                                                                    "Hill Key Leaf Nest Owl Rain Sand Snow Wolf Tower Bridge Apple Tiger Horse Clock")
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    SecureRandom random;
    QStringList secrets;
    for (int i = 0; i < count; ++i) {
        const quint32 first = random.bounded(quint32(words.size()));
        const quint32 second = (first + 1 + random.bounded(quint32(words.size() - 1))) % quint32(words.size()); // another word
        secrets << QStringLiteral("%1 %2 %3").arg(words[qsizetype(first)]).arg(10 + random.bounded(90)).arg(words[qsizetype(second)]);
    }
    return secrets;
}
