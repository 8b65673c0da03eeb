// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rostertext.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

// One row of a class's roster: the student's name, the secret their pair of
// films hides, and the line of the file that the row begins on.
struct Student
{
    QString name;
    QString secret;
    int line = 0;
};

// The columns a roster must have, as its header and its refusals name them.
inline const QString NameColumn = QStringLiteral("name");
inline const QString SecretColumn = QStringLiteral("secret");

// The most students a roster may name: a class, or a school year's, not a
// task for hours of printing.
constexpr int MaxStudents = 500;

// A roster that cannot be used. Its message names the line and, where one
// is at fault, the column: "line 4, column secret: the secret is empty".
class RosterError : public std::runtime_error
{
public:
    RosterError(int line, const QString &column, const QString &why);
};

// A roster's students, and the encoding its file was read in.
struct Roster
{
    QList<Student> students;
    RosterEncoding encoding = RosterEncoding::Utf8;
};

// The students of a roster as a spreadsheet saves it as CSV or text (see
// rosterText): fields separated by commas, semicolons or tabs, whichever
// splits the first line into the columns, quoted as RFC 4180 has it. The
// first line names the columns in any order and case: name, or first name
// and last name, and secret, or their German names; other columns are
// ignored; without `needsSecrets` the secret column may be left out, and
// every student's secret is empty. Then a row a student. Throws RosterError
// for a missing column, an empty name or secret, quotes that are not as CSV
// has them, no student or more than MaxStudents.
Roster parseRoster(const QByteArray &bytes, bool needsSecrets = true);

// Where the encoding was guessed, a line that says so and shows the first
// name as read, so that a wrong guess shows at once; empty where it was not.
QString encodingGuessed(const Roster &roster);
