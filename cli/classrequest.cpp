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
    command.parser().addOption({QStringLiteral("ink-spread"),
                                QCoreApplication::translate("classrequest", "Draws each black pixel MM smaller on every side, against toner spread (default 0)."),
                                QStringLiteral("MM"), QStringLiteral("0")});
}

ClassRequest classRequest(const Command &command, const std::function<QStringList(const QList<Student> &)> &extra)
{
    ClassRequest request;
    request.roster = command.positional().constFirst();
    request.sheets = sheetRequest(command);
    if (request.sheets.kind != QLatin1String("pdf"))
        throw UsageError(QCoreApplication::translate("classrequest", "a class's sheets are one PDF of every page: -o FILE.pdf, not '%1'").arg(request.sheets.output));
    if (command.isSet(QStringLiteral("dpi")))
        throw UsageError(QCoreApplication::translate("classrequest", "--dpi means nothing for a PDF"));
    request.sheets.options.pixelMm = command.pixelMm();
    request.sheets.options.inkSpreadMm = command.number(QStringLiteral("ink-spread"), -MaxPixelMm, MaxPixelMm);
    try {
        request.students = parseRoster(readWholeFile(request.roster, LargestRoster));
    } catch (const RosterError &error) {
        throw FileError(request.roster, QString::fromStdString(error.what()));
    }
    QStringList outputs{request.sheets.output};
    if (extra)
        outputs << extra(request.students);
    for (const QString &file : outputs)
        checkNotAnInput(file, {request.roster});
    command.checkNewOutputs(outputs);
    return request;
}

QList<StudentPair> classPairs(const ClassRequest &request)
{
    try {
        return studentPairs(request.students);
    } catch (const RosterError &error) {
        throw FileError(request.roster, QString::fromStdString(error.what()));
    }
}

SheetSet classSheetsLaidOut(const std::function<SheetSet()> &make)
{
    try {
        return make();
    } catch (const SheetError &error) {
        throw UsageError(QString::fromUtf8(error.what()));
    }
}
