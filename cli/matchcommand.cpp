// SPDX-License-Identifier: GPL-3.0-or-later
#include "classrequest.h"
#include "classsheets.h"
#include "command.h"
#include "commands.h"
#include "fileerror.h"
#include "inputs.h"
#include "randomgrid.h"
#include "textfile.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Makes a class's matching activity from its roster: films whose holders find their partners by
// stacking, and pages for the teacher. The groups' secrets are settled first, from the roster,
// from a file's lines or by drawing, and the ones given are checked before any group is formed.
// The activity, the sheets and the written files then follow in that order, each made from the one
// before. A closing message tells which printed pages hold films and which are the teacher's.
// Contradictory options leave as a UsageError, unusable content as a FileError that names the
// file.
const QString SecretsOption = QStringLiteral("secrets");
// A file of 500 secrets holds far less.
constexpr qint64 LargestSecretsFile = 1024 * 1024;

// The groups' secrets where the roster gives none: --secrets FILE's lines,
// each checked, or secrets drawn. Where the roster gives them, none, and
// every secret of the roster is checked, also those no group takes.
QStringList groupSecrets(const Command &command, const ClassRequest &request)
{
    // This count sets both how many secrets are drawn and how many lines of the secrets file are
    // taken. With groups of two and one of three in an odd class, 7 students make 2, 2 and 3, so 3
    // secrets.
    const int groups = matchGroupCount(int(request.students.size()));
    // The first student stands for the whole roster here. constFirst() needs a list that is not
    // empty, and matchCommand checks the class size only after this call, so classRequest must
    // have returned at least one student.
    const bool rosterHasSecrets = !request.students.constFirst().secret.isEmpty();
    if (rosterHasSecrets && command.isSet(SecretsOption))
        throw UsageError(QCoreApplication::translate("matchcommand", "the roster %1 gives the secrets already: leave out --secrets, or the "
                                                                     "roster's secret column").arg(request.roster));
    if (rosterHasSecrets) {
        // The messages made are dropped: the call is there for the check alone, run through
        // fromRoster with the roster's name.
        fromRoster(request.roster, [&] { return secretMessages(request.students); });
        // The empty list means that the secrets are in the students themselves, whom
        // newMatchActivity receives as well.
        return {};
    }
    if (!command.isSet(SecretsOption))
        return drawnSecrets(groups);
    const QString file = command.value(SecretsOption);
    QList<Student> secrets;
    const QStringList lines = readTextFile(file, LargestSecretsFile).split(QLatin1Char('\n'));
    // Blank lines are skipped but still counted, so the number kept with a secret is its line in
    // the file: in a file whose first line is blank, the secret below it gets 2. Reading stops
    // once there is one for each group, so later lines are neither used nor checked. trimmed()
    // also takes off the carriage return that a Windows line ending leaves.
    for (int line = 0; line < lines.size() && secrets.size() < groups; ++line)
        if (!lines[line].trimmed().isEmpty())
            secrets.append({QString(), lines[line].trimmed(), line + 1});
    // An empty file comes here too: it splits into one empty line, which gives 0 secrets.
    if (secrets.size() < groups)
        throw FileError(file, QCoreApplication::translate("matchcommand", "it gives %n secret(s), one a line, and the class needs %1, one for each group",
                                                          nullptr, int(secrets.size()))
                                  .arg(groups));
    // The lines were put into Student records so that they pass the same check as a roster's
    // secrets.
    fromRoster(file, [&] { return secretMessages(secrets); });
    QStringList texts;
    for (const Student &secret : std::as_const(secrets))
        texts << secret.secret;
    return texts;
}

// "films for 30 students on pages 1–15, the teacher's pages 16–17".
QString pagesSaid(int students, const SheetSet &sheets)
{
    const QList<QList<int>> printed = printedPages(sheets);
    const int pages = int(printed.size());
    // Each entry of printed lists the sheets that share one page of paper, and its first sheet
    // tells whether that is a film page. The ranges below count on film pages coming before the
    // teacher's: with 17 pages, 15 of them films, they read 1–15 and 16–17.
    const int filmPages = int(std::count_if(printed.begin(), printed.end(), [&](const QList<int> &page) {
        return !sheets.pages[page.constFirst()].shares.isEmpty();
    }));
    const QString films = filmPages == 1 ? QCoreApplication::translate("matchcommand", "films for %n student(s) on page 1", nullptr, students)
                                         : QCoreApplication::translate("matchcommand", "films for %n student(s) on pages 1–%1", nullptr, students).arg(filmPages);
    const QString teacher = pages - filmPages == 1 ? QCoreApplication::translate("matchcommand", "the teacher's page %1").arg(pages)
                                                   : QCoreApplication::translate("matchcommand", "the teacher's pages %1–%2").arg(filmPages + 1).arg(pages);
    return QCoreApplication::translate("matchcommand", "the matching activity: %1, %2").arg(films, teacher);
}

} // namespace

int matchCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "match ROSTER.csv -o FILE.pdf [--secrets FILE] [--grid blocks|random] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] "
                                   "[--printer-dpi N] [--lang LANG] [--force]"),
                    QCoreApplication::translate("matchcommand", "Writes the matching-films activity for a roster: a film for every student, "
                                                                "labelled only with a random code, in a shuffled order. The students are put "
                                                                "in groups of two at random, with one group of three in an odd class, any two "
                                                                "of whose films show its secret; students find their group by stacking. The "
                                                                "last pages, for the teacher, give every student's code, the codes it stacks "
                                                                "with, and the secret."));
    addClassOptions(command);
    command.parser().addOption({SecretsOption, QCoreApplication::translate("matchcommand", "The groups' secrets, one a line, where the roster "
                                                                                            "has no secret column; without either, Velunor "
                                                                                            "draws secrets of two words and a number."),
                                QCoreApplication::translate("placeholder", "FILE")});
    addGridOption(command);
    if (!command.parse(arguments, 1, 1))
        return 0;
    const bool randomGrid = randomGridAsked(command);
    ClassRequest request = classRequest(command, false);
    // A random grid has a default pixel size of its own. It is set after classRequest has filled
    // in the options, and a size given on the command line stands.
    if (randomGrid && !command.isSet(QStringLiteral("pixel-mm")))
        request.sheets.options.pixelMm = DefaultRandomGridPixelMm;
    const QStringList secrets = groupSecrets(command, request);
    // The message's "names one" is true only while FewestMatchStudents is 2 and an empty roster
    // cannot get this far.
    if (request.students.size() < FewestMatchStudents)
        throw FileError(request.roster, QCoreApplication::translate("matchcommand", "the matching activity needs at least %1 students, and "
                                                                                    "the roster names one").arg(FewestMatchStudents));
    // The grouping is drawn once and kept, so that the films and the teacher's pages are made from
    // the same groups.
    const MatchActivity activity = fromRoster(request.roster, [&] { return newMatchActivity(request.students, secrets, randomGrid); });
    const SheetOptions &options = request.sheets.options;
    const SheetSet sheets = classSheetsLaidOut([&] { return matchSheets(request.students, activity, options, QDate::currentDate()); });
    writeSheetFiles(command, request.sheets, sheets);
    // Comes after the writing, so that a write that throws is not reported as done.
    say(pagesSaid(int(request.students.size()), sheets));
    return 0;
}
