// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The students of a roster in CSV as RFC 4180 has it, in UTF-8 with or
// without a byte order mark: a header naming the columns "name" and
// "secret" in any order (others are ignored), then a row a student. Throws
// RosterError for a missing column, an empty name or secret, a byte that is
// not UTF-8, quotes that are not as CSV has them, no student or more than
// MaxStudents.
QList<Student> parseRoster(const QByteArray &csv);
