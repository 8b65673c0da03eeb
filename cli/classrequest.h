// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sheetrequest.h"
#include "fileerror.h"
#include "studentpairs.h"

#include <QList>
#include <functional>

class Command;
struct SheetSet;

// What `class` and `match` ask for: a roster, the sheets' output and
// options, the pixel size and the ink spread, and --force.
void addClassOptions(Command &command);

// A class's sheets as the command line asks for them.
struct ClassRequest
{
    QString roster;
    QList<Student> students;
    SheetRequest sheets;
};

// Reads the roster, whose secret column may be left out where the command
// does not need it, and refuses, before any work, a PDF that would replace
// it or, without --force, any file. Throws UsageError and FileError.
ClassRequest classRequest(const Command &command, bool needsSecrets = true);

// Refuses, before any work, more outputs as the PDF is refused.
void checkClassOutputs(const Command &command, const ClassRequest &request, const QStringList &outputs);

// What `read` returns, the faults it finds named as the file's.
template<typename Read>
auto fromRoster(const QString &file, Read read)
{
    try {
        return read();
    } catch (const RosterError &error) {
        throw FileError(file, QString::fromStdString(error.what()));
    }
}

// Every student's pair, of blocks or a random grid, the roster's faults
// named as the roster's.
QList<StudentPair> classPairs(const ClassRequest &request, bool randomGrid = false);

// The sheets that `make` lays out; a sheet that cannot be laid out is the
// command line's fault, since it chose the pixel size and the paper.
SheetSet classSheetsLaidOut(const std::function<SheetSet()> &make);
