// SPDX-License-Identifier: GPL-3.0-or-later
#include "classrequest.h"
#include "classsheets.h"
#include "command.h"
#include "commands.h"
#include "fileerror.h"
#include "inputs.h"
#include "keyfilenames.h"
#include "randomgrid.h"
#include "sharefile.h"
#include "sheetfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Makes a class's print sheets from a roster and, when asked, a key share file for each student.
// Names are worked out and checked first, then the pairs are made and laid out in memory, and only
// after that is the key folder made and the files written. Key files and pairs are matched by
// position alone, so both lists must stay in the roster's order. A failure at any step leaves as
// an exception and ends the command.
const QString KeysOption = QStringLiteral("keys");

// The key share files that --keys DIR asks for, a student each; none without it.
QStringList keyFiles(const Command &command, const QList<Student> &students)
{
    // The empty list makes the later output check and the loop that writes keys do nothing, so
    // callers need no test of their own for --keys.
    if (!command.isSet(KeysOption))
        return {};
    const QDir folder(command.value(KeysOption));
    QStringList files;
    // Rows count from 1 for the file names while the list counts from 0: row 1 takes students[0]
    // and gives a name such as 001-Anna.png.
    for (int row = 1; row <= students.size(); ++row)
        files << folder.filePath(keyFileName(row, students[row - 1].name));
    return files;
}

// Makes the folder for the keys where it is missing, before any file is written.
void makeKeyFolder(const Command &command)
{
    if (!command.isSet(KeysOption))
        return;
    const QString folder = command.value(KeysOption);
    // mkpath also makes missing parents and succeeds where the folder is already there, so a path
    // that exists after a failure points to something other than a folder.
    if (!QDir().mkpath(folder))
        throw FileError(folder, QFileInfo(folder).exists() ? QCoreApplication::translate("classcommand", "it is no folder")
                                                           : QCoreApplication::translate("classcommand", "the folder cannot be made"));
    // A folder that was there before passes mkpath even if it is read-only, so writing is asked
    // about separately.
    if (!QFileInfo(folder).isWritable())
        throw FileError(folder, QCoreApplication::translate("classcommand", "the folder cannot be written to"));
}

// The PDF and every key file, all of them or none.
void writeClass(const Command &command, const QString &pdf, const SheetSet &sheets, const QStringList &keys,
                const QList<StudentPair> &pairs, bool randomGrid)
{
    // The PDF is output 0 and the keys follow it, which is why the key at index 0 is written as
    // output 1 below.
    OutputFiles files(QStringList{pdf} + keys, command.existing());
    writeSheetsPdf(files, 0, sheets);
    for (int index = 0; index < keys.size(); ++index) {
        // The pixel size is taken from the finished layout, so the key file states the size its
        // film is printed at.
        ShareFile key{pairs[index].key, ShareKind::Key, sheets.layout.pixelMm};
        key.randomGrid = randomGrid;
        writeShareFile(files, index + 1, key);
    }
    // An exception from any write above skips this call, so the outputs are committed only once
    // all of them have been written.
    files.commit();
}

} // namespace

int classCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "class ROSTER.csv -o FILE.pdf [--keys DIR] [--grid blocks|random] [--pixel-mm MM] [--page NAME] [--mirror] "
                                   "[--ink-spread MM] [--printer-dpi N] [--lang LANG] [--force]"),
                    QCoreApplication::translate("classcommand", "Writes print sheets of a pair of films for every student of a roster, each pair with a key "
                                                                "of its own: the key share's film and then share 2's, on one page where they fit, in the roster's order, labelled with "
                                                                "the student's name and the pair's fingerprint, never the secret. The roster is a spreadsheet's "
                                                                "CSV or text whose first line names the columns name (or first name and last name) and secret."));
    addClassOptions(command);
    command.parser().addOption({KeysOption, QCoreApplication::translate("classcommand", "Also writes each key share to DIR (made if missing), named after its "
                                                                                        "row and the student: 001-Anna.png."), QCoreApplication::translate("placeholder", "DIR")});
    addGridOption(command);
    if (!command.parse(arguments, 1, 1))
        return 0;
    const bool randomGrid = randomGridAsked(command);
    ClassRequest request = classRequest(command);
    // classRequest has already filled in the default for blocks, so a random grid puts its own
    // default in place, but leaves a size the user gave. This must come before the layout, which
    // reads the options.
    if (randomGrid && !command.isSet(QStringLiteral("pixel-mm")))
        request.sheets.options.pixelMm = DefaultRandomGridPixelMm;
    const QStringList keys = keyFiles(command, request.students);
    // classRequest has checked the PDF, but the key files' names need the students it read, so
    // they are checked here.
    checkClassOutputs(command, request, keys);
    const QList<StudentPair> pairs = classPairs(request, randomGrid);
    const SheetOptions &options = request.sheets.options;
    const SheetSet sheets = classSheetsLaidOut([&] { return classSheets(pairs, options, QDate::currentDate()); });
    // Made only after the layout has succeeded, so sheets that do not fit the paper leave no new
    // folder behind.
    makeKeyFolder(command);
    writeClass(command, request.sheets.output, sheets, keys, pairs, randomGrid);
    say(QCoreApplication::translate("classcommand", "sheets of %n pair(s) of films, each with a key of its own", nullptr, int(pairs.size())));
    return 0;
}
