// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster.h"

#include "textfile.h"

#include <QCoreApplication>
#include <csv.h>
#include <memory>

namespace {

// A row of the file as libcsv reads it, with the line it begins on.
struct CsvRow
{
    int line = 0;
    QList<QByteArray> fields;
};

// Collects libcsv's fields and rows. The file is fed a line at a time, so
// that a row's first line is the line being fed when its first field ends,
// less the line breaks inside that field.
struct CsvRows
{
    QList<CsvRow> rows;
    CsvRow row;
    int line = 1; // being fed

    static void field(void *bytes, size_t length, void *self)
    {
        auto &reader = *static_cast<CsvRows *>(self);
        const QByteArray text(static_cast<const char *>(bytes), qsizetype(length));
        if (reader.row.fields.isEmpty())
            reader.row.line = reader.line - int(text.count('\n'));
        reader.row.fields << text;
    }

    static void rowEnd(int, void *self)
    {
        auto &reader = *static_cast<CsvRows *>(self);
        reader.rows << reader.row;
        reader.row = {};
    }
};

QList<CsvRow> csvRows(const QByteArray &csv)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    const std::unique_ptr<csv_parser, void (*)(csv_parser *)> freed(&parser, csv_free);
    CsvRows reader;
    const auto badQuotes = [&] {
        return RosterError(reader.line, QString(), QCoreApplication::translate("roster", "the quotes are not as CSV has them: a field with a quote, "
                                                                                         "a comma or a line break in it is wholly in quotes, and its "
                                                                                         "own quotes are doubled"));
    };
    for (qsizetype from = 0; from < csv.size(); ++reader.line) {
        const qsizetype end = csv.indexOf('\n', from);
        const qsizetype length = (end < 0 ? csv.size() : end + 1) - from;
        if (csv_parse(&parser, csv.constData() + from, size_t(length), CsvRows::field, CsvRows::rowEnd, &reader) != size_t(length))
            throw badQuotes();
        from += length;
    }
    --reader.line; // the last line fed
    if (csv_fini(&parser, CsvRows::field, CsvRows::rowEnd, &reader) != 0)
        throw RosterError(reader.line, QString(), QCoreApplication::translate("roster", "a quoted field is never closed"));
    return reader.rows;
}

QString utf8Field(const CsvRow &row, int index, const QString &column)
{
    if (index >= row.fields.size())
        throw RosterError(row.line, column, QCoreApplication::translate("roster", "the row has no such field: it has %1").arg(row.fields.size()));
    const QByteArray &bytes = row.fields[index];
    const qsizetype bad = firstInvalidUtf8(bytes);
    if (bad >= 0)
        throw RosterError(row.line, column, QCoreApplication::translate("roster", "its byte %1 (counted from 0), 0x%2, is not well-formed UTF-8")
                                                .arg(bad)
                                                .arg(quint8(bytes[bad]), 2, 16, QLatin1Char('0')));
    return QString::fromUtf8(bytes);
}

// The index of the header's column named `column`, in any case and with
// blanks around it.
int columnIndex(const CsvRow &header, const QString &column)
{
    QStringList names;
    for (int index = 0; index < header.fields.size(); ++index)
        names << utf8Field(header, index, QString()).trimmed();
    int found = -1;
    for (int index = 0; index < names.size(); ++index)
        if (names[index].compare(column, Qt::CaseInsensitive) == 0) {
            if (found >= 0)
                throw RosterError(header.line, QString(), QCoreApplication::translate("roster", "the header names the column %1 twice").arg(column));
            found = index;
        }
    if (found < 0)
        throw RosterError(header.line, QString(), QCoreApplication::translate("roster", "the header names no column %1; it names: %2")
                                                      .arg(column, names.join(QStringLiteral(", "))));
    return found;
}

Student student(const CsvRow &row, int nameIndex, int secretIndex)
{
    const QString name = utf8Field(row, nameIndex, NameColumn).simplified();
    if (name.isEmpty())
        throw RosterError(row.line, NameColumn, QCoreApplication::translate("roster", "the name is empty"));
    const QString secret = utf8Field(row, secretIndex, SecretColumn).trimmed();
    if (secret.isEmpty())
        throw RosterError(row.line, SecretColumn, QCoreApplication::translate("roster", "the secret is empty"));
    return {name, secret, row.line};
}

} // namespace

RosterError::RosterError(int line, const QString &column, const QString &why)
    : std::runtime_error((column.isEmpty() ? QCoreApplication::translate("roster", "line %1: %2").arg(line).arg(why)
                                           : QCoreApplication::translate("roster", "line %1, column %2: %3").arg(line).arg(column, why))
                             .toStdString())
{
}

QList<Student> parseRoster(const QByteArray &csv)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QList<CsvRow> rows = csvRows(csv.startsWith(bom) ? csv.mid(bom.size()) : csv);
    if (rows.isEmpty())
        throw RosterError(1, QString(), QCoreApplication::translate("roster", "the roster is empty: its first line names the columns name and secret"));
    const int nameIndex = columnIndex(rows.first(), NameColumn);
    const int secretIndex = columnIndex(rows.first(), SecretColumn);
    if (rows.size() == 1)
        throw RosterError(rows.first().line, QString(), QCoreApplication::translate("roster", "the roster names no student: it has its header and no row"));
    QList<Student> students;
    for (const CsvRow &row : rows.mid(1)) {
        if (students.size() == MaxStudents)
            throw RosterError(row.line, QString(), QCoreApplication::translate("roster", "the roster names more than %1 students; Velunor prepares "
                                                                                         "at most %1 at a time").arg(MaxStudents));
        students << student(row, nameIndex, secretIndex);
    }
    return students;
}
