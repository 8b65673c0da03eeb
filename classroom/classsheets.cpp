// SPDX-License-Identifier: GPL-3.0-or-later
#include "classsheets.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Characters of a secret on one line of the teacher's page.
constexpr int AnswerLineCharacters = 90;

// The secret's text on lines of the teacher's page, broken at blanks.
QStringList answerLines(const QString &secret)
{
    // Simplifying first collapses runs of blanks and trims the ends, so the split yields no empty
    // words, except that an empty secret yields a single one and so one empty line.
    QStringList lines;
    QString line;
    const QStringList words = QString(secret).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified().split(QLatin1Char(' '));
    for (const QString &word : words) {
        // The 1 counts the joining blank: after 85 characters a word of 4 still fits, at exactly
        // 90, while a word of 5 would make 91 and starts a new line. A word longer than the limit
        // is not cut but gets a line to itself.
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
        // One layout serves the whole set, and the last pair's stays, so the keys of all pairs
        // must have the same size. Without pairs the layout keeps its default.
        sheets.layout = pair.layout;
        for (int film = 0; film < 2; ++film) {
            SheetPage page = pair.pages[film];
            page.lines = lines(index, film, pair);
            sheets.pages << page;
        }
    }
    return sheets;
}

// The teacher's pages: for every student in the roster's order, the code
// of their film, the codes of the films it stacks with, and their secret.
QList<SheetPage> answerPages(const QList<Student> &students, const MatchActivity &activity, const SheetLayout &layout)
{
    const QString title = QCoreApplication::translate("Sheet", "FOR THE TEACHER: which films belong together");
    QStringList explained{
        QCoreApplication::translate("Sheet", "Keep this page from the students: it tells every group and every secret."),
        QCoreApplication::translate("Sheet", "Hand every student the film with their code."),
        QCoreApplication::translate("Sheet", "Each entry: the code, the student, the codes it stacks with, and their secret.")};
    const bool groupOfThree = std::any_of(activity.groups.begin(), activity.groups.end(), [](const MatchGroup &group) { return group.students.size() == 3; });
    if (groupOfThree)
        explained << (activity.randomGrid ? QCoreApplication::translate("Sheet", "One group has three films: only all three together show its secret.")
                                          : QCoreApplication::translate("Sheet", "One group has three films: any two of them show its secret."));
    // One slot per student, indexed as in the roster: the groups fill the slots in their own
    // order, and the pages still come out in the roster's.
    QList<QStringList> entries(students.size());
    for (const MatchGroup &group : activity.groups)
        for (const int student : group.students) {
            QStringList others;
            for (const int other : group.students)
                if (other != student)
                    others << activity.codes[other];
            // Filling all three places in one call keeps a name that itself contains %1 or %3 from
            // being substituted again.
            entries[student] << QCoreApplication::translate("Sheet", "%1  %2 · with %3").arg(activity.codes[student], students[student].name,
                                                                                            others.join(QStringLiteral(", ")));
            for (const QString &line : answerLines(group.secret))
                entries[student] << QStringLiteral("        %1").arg(line);
        }
    QList<SheetPage> pages{{{}, SheetRole::Base, title, {}, explained}};
    for (const QStringList &entry : std::as_const(entries)) {
        // An entry moves to the next page whole, so a code is never parted from its secret. The
        // explanation counts as lines of the first page; later pages repeat only the title.
        if (pages.last().lines.size() + entry.size() > textPageLines(layout))
            pages.append({{}, SheetRole::Base, title, {}, {}});
        pages.last().lines << entry;
    }
    return pages;
}

} // namespace

SheetSet classSheets(const QList<StudentPair> &pairs, const SheetOptions &options, const QDate &date)
{
    // The film's number is ignored, so both pages of a pair bear the same lines, the student's
    // name first.
    return pairPages(pairs, options, date, [&](int pair, int, const SheetSet &pages) {
        return QStringList{QCoreApplication::translate("Sheet", "Student: %1").arg(pairs[pair].student.name)} + pages.labels.lines;
    });
}

SheetSet matchSheets(const QList<Student> &students, const MatchActivity &activity, const SheetOptions &options, const QDate &date)
{
    // There must be at least one group with a film. The first film's size sets the layout for
    // every page, so all films must share it.
    const MonoRaster &film = activity.groups.constFirst().films.constFirst();
    const SheetLayout layout = sheetLayout(film.width(), film.height(), options);
    // The first film of a group lies below the others, as a key share does.
    QList<SheetPage> films(students.size());
    for (const MatchGroup &group : activity.groups)
        for (int member = 0; member < group.students.size(); ++member) {
            const int student = group.students[member];
            // A group's films and students run in parallel; the page is stored under the student's
            // roster index, which also picks the code.
            films[student] = {{placedShare(layout, group.films[member])},
                              member == 0 ? SheetRole::Base : SheetRole::Overlay,
                              member == 0 ? QCoreApplication::translate("Sheet", "Bild 1 (key share)") : QStringLiteral("Bild 2"),
                              {},
                              shareLabels(QCoreApplication::translate("Sheet", "Code: %1").arg(activity.codes[student]), layout, date).lines};
        }
    SheetSet sheets{layout, {}, {}};
    // Film pages follow the activity's order, not the groups', and the teacher's pages come after
    // the last of them.
    for (const int student : activity.order)
        sheets.pages << films[student];
    sheets.pages << answerPages(students, activity, layout);
    return sheets;
}
