// SPDX-License-Identifier: GPL-3.0-or-later
#include "classrequest.h"

#include "command.h"
#include "fileerror.h"
#include "readfile.h"
#include "sheetfiles.h"

#include <QCoreApplication>

namespace {

// A roster of 500 rows holds far less; a larger file is no roster.
constexpr qint64 LargestRoster = 4 * 1024 * 1024;

} // namespace

void addClassOptions(Command &command)
{
    command.addPixelMmOption();
    addSheetOptions(command, QCoreApplication::translate("classrequest", "share 2's pages"));
    // The default is given as text, so classRequest can read the option through number() without
    // asking whether it was set.
    command.parser().addOption({QStringLiteral("ink-spread"),
                                QCoreApplication::translate("classrequest", "Draws each black pixel MM smaller on every side, against toner spread (default 0)."),
                                QCoreApplication::translate("placeholder", "MM"), QStringLiteral("0")});
}

ClassRequest classRequest(const Command &command, bool needsSecrets)
{
    ClassRequest request;
    // Needs at least one positional argument; the caller's parse has to ask for it, as
    // classCommand does with 1 and 1.
    request.roster = command.positional().constFirst();
    request.sheets = sheetRequest(command);
    if (request.sheets.kind != QLatin1String("pdf"))
        throw UsageError(QCoreApplication::translate("classrequest", "a class's sheets are one PDF of every page: -o FILE.pdf, not '%1'").arg(request.sheets.output));
    if (command.isSet(QStringLiteral("dpi")))
        throw UsageError(QCoreApplication::translate("classrequest", "--dpi means nothing for a PDF"));
    request.sheets.options.pixelMm = command.pixelMm();
    // The range is the same on both sides of zero, so a negative spread is accepted too.
    request.sheets.options.inkSpreadMm = command.number(QStringLiteral("ink-spread"), -MaxPixelMm, MaxPixelMm);
    // Only a RosterError is renamed after the file; other exceptions from reading it pass through
    // unchanged.
    const Roster roster = fromRoster(request.roster, [&] { return parseRoster(readWholeFile(request.roster, LargestRoster), needsSecrets); });
    request.students = roster.students;
    // A guessed encoding is no error: the user is warned and the command goes on with the students
    // as read.
    if (const QString guessed = encodingGuessed(roster); !guessed.isEmpty())
        warn(QStringLiteral("%1: %2").arg(request.roster, guessed));
    checkClassOutputs(command, request, {request.sheets.output});
    return request;
}

void checkClassOutputs(const Command &command, const ClassRequest &request, const QStringList &outputs)
{
    // Comes before checkNewOutputs, which lets existing files through under --force; this test
    // does not, so --force cannot replace the roster.
    for (const QString &file : outputs)
        checkNotAnInput(file, {request.roster});
    command.checkNewOutputs(outputs);
}

QList<StudentPair> classPairs(const ClassRequest &request, bool randomGrid)
{
    return fromRoster(request.roster, [&] { return studentPairs(request.students, randomGrid); });
}

SheetSet classSheetsLaidOut(const std::function<SheetSet()> &make)
{
    try {
        return make();
    } catch (const SheetError &error) {
        // As a UsageError it ends the command with status 2; left as a SheetError it would end
        // with 1.
        throw UsageError(QString::fromUtf8(error.what()));
    }
}
