// SPDX-License-Identifier: GPL-3.0-or-later
#include "classsheets.h"

#include <QCoreApplication>

namespace {

// Characters of a secret on one line of the teacher's page.
constexpr int AnswerLineCharacters = 90;

// The secret's text on lines of the teacher's page, broken at blanks.
QStringList answerLines(const QString &secret)
{
    QStringList lines;
    QString line;
    const QStringList words = QString(secret).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified().split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > AnswerLineCharacters) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return lines << line;
}

// Every pair's two pages, each with its own label lines.
SheetSet pairPages(const QList<StudentPair> &pairs, const SheetOptions &options, const QDate &date,
                   const std::function<QStringList(int pair, int film, const SheetSet &pages)> &lines)
{
    SheetSet sheets;
    for (int index = 0; index < pairs.size(); ++index) {
        const SheetSet pair = pairSheets(pairs[index].key, pairs[index].share2, options, date);
        sheets.layout = pair.layout;
        for (int film = 0; film < 2; ++film) {
            SheetPage page = pair.pages[film];
            page.lines = lines(index, film, pair);
            sheets.pages << page;
        }
    }
    return sheets;
}

// The teacher's pages: which codes belong together, and each secret.
QList<SheetPage> answerPages(const QList<StudentPair> &pairs, const MatchActivity &activity, const SheetLayout &layout)
{
    const QString title = QCoreApplication::translate("Sheet", "FOR THE TEACHER: which films belong together");
    const QStringList explained{
        QCoreApplication::translate("Sheet", "Keep this page from the students: it tells every pair and every secret."),
        QCoreApplication::translate("Sheet", "Each entry: the code of Bild 1 (the key share) + the code of its Bild 2, the student, and the secret.")};
    QList<SheetPage> pages{{{}, SheetRole::Base, title, {}, explained}};
    for (int index = 0; index < pairs.size(); ++index) {
        QStringList entry{QStringLiteral("%1 + %2    %3")
                              .arg(activity.codes[index], activity.codes[pairs.size() + index], pairs[index].student.name)};
        for (const QString &line : answerLines(pairs[index].student.secret))
            entry << QStringLiteral("        %1").arg(line);
        if (pages.last().lines.size() + entry.size() > textPageLines(layout))
            pages.append({{}, SheetRole::Base, title, {}, {}});
        pages.last().lines << entry;
    }
    return pages;
}

} // namespace

SheetSet classSheets(const QList<StudentPair> &pairs, const SheetOptions &options, const QDate &date)
{
    return pairPages(pairs, options, date, [&](int pair, int, const SheetSet &pages) {
        return QStringList{QCoreApplication::translate("Sheet", "Student: %1").arg(pairs[pair].student.name)} + pages.labels.lines;
    });
}

SheetSet matchSheets(const QList<StudentPair> &pairs, const MatchActivity &activity, const SheetOptions &options,
                     const QDate &date)
{
    const auto count = int(pairs.size());
    const SheetSet films = pairPages(pairs, options, date, [&](int pair, int film, const SheetSet &pages) {
        return QStringList{QCoreApplication::translate("Sheet", "Code: %1").arg(activity.codes[film * count + pair]),
                           sizeAndDate(pages.layout, date)};
    });
    SheetSet sheets{films.layout, {}, {}};
    // Film f is pair f's key, whose page is 2f, or pair (f − count)'s share 2, whose page is 2(f − count) + 1.
    for (const int film : activity.order)
        sheets.pages << films.pages[film < count ? 2 * film : 2 * (film - count) + 1];
    sheets.pages << answerPages(pairs, activity, sheets.layout);
    return sheets;
}
