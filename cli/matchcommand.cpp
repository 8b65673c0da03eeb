// SPDX-License-Identifier: GPL-3.0-or-later
#include "classrequest.h"
#include "classsheets.h"
#include "command.h"
#include "commands.h"

#include <QCoreApplication>

int matchCommand(const QStringList &arguments)
{
    Command command(QStringLiteral("match ROSTER.csv -o FILE.pdf [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] "
                                   "[--printer-dpi N] [--lang LANG] [--force]"),
                    QCoreApplication::translate("matchcommand", "Writes the matching-films activity for a roster: every student's pair of films, each with a "
                                                                "key of its own, every film labelled only with a random code and the pages shuffled, so that "
                                                                "students find their partner by stacking. The last pages, for the teacher, list which codes "
                                                                "belong together and each secret."));
    addClassOptions(command);
    if (!command.parse(arguments, 1, 1))
        return 0;
    const ClassRequest request = classRequest(command);
    const QList<StudentPair> pairs = classPairs(request);
    const MatchActivity activity = newMatchActivity(int(pairs.size()));
    const SheetOptions &options = request.sheets.options;
    writeSheetFiles(command, request.sheets,
                    classSheetsLaidOut([&] { return matchSheets(pairs, activity, options, QDate::currentDate()); }));
    say(QCoreApplication::translate("matchcommand", "the matching activity for %1 pairs of films, and the teacher's pages last").arg(pairs.size()));
    return 0;
}
