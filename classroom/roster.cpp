// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster.h"

#include "rostertext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <csv.h>
#include <memory>
#include <optional>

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

QList<CsvRow> csvRows(const QByteArray &csv, char separator)
{
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    const std::unique_ptr<csv_parser, void (*)(csv_parser *)> freed(&parser, csv_free);
    csv_set_delim(&parser, separator);
    CsvRows reader;
    const auto badQuotes = [&] {
        return RosterError(reader.line, QString(), QCoreApplication::translate("roster", "the quotes are not as CSV has them: a field with a quote, "
                                                                                         "a separator or a line break in it is wholly in quotes, and its "
                                                                                         "own quotes are doubled; save the file from the spreadsheet "
                                                                                         "again as CSV"));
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

// The separators that spreadsheets write: a comma, a semicolon where the
// comma is the decimal sign (German Excel, LibreOffice and Numbers), a tab
// in Excel's "Unicode text".
constexpr char Separators[] = {',', ';', '\t'};

QString separatorsNamed(char separator)
{
    switch (separator) {
    case ';':
        return QCoreApplication::translate("roster", "semicolons");
    case '\t':
        return QCoreApplication::translate("roster", "tabs");
    default:
        return QCoreApplication::translate("roster", "commas");
    }
}

// A header's name for a column, as compared: in lower case, without
// blanks, underscores or hyphens around and between its words.
QString columnKey(const QByteArray &field)
{
    return QString::fromUtf8(field).toLower().remove(QRegularExpression(QStringLiteral("[\\s_-]")));
}

// The names each column may have, in every language Velunor speaks.
const QStringList NameKeys{QStringLiteral("name")};
const QStringList FirstNameKeys{QStringLiteral("firstname"), QStringLiteral("vorname")};
const QStringList LastNameKeys{QStringLiteral("lastname"), QStringLiteral("surname"), QStringLiteral("nachname")};
const QStringList SecretKeys{QStringLiteral("secret"), QStringLiteral("geheimnis")};

// Where the header has the columns a roster reads; -1 where it has none.
struct Columns
{
    int name = -1;
    int firstName = -1;
    int lastName = -1;
    int secret = -1;

    bool complete(bool needsSecrets) const { return (secret >= 0 || !needsSecrets) && (name >= 0 || (firstName >= 0 && lastName >= 0)); }
};

// The header's column that has one of the names; -1 where none has.
int columnNamed(const CsvRow &header, const QStringList &keys)
{
    int found = -1;
    for (int index = 0; index < header.fields.size(); ++index)
        if (keys.contains(columnKey(header.fields[index]))) {
            if (found >= 0)
                throw RosterError(header.line, QString(), QCoreApplication::translate("roster", "the header names the column %1 twice; "
                                                                                                 "delete or rename one of them")
                                                              .arg(QString::fromUtf8(header.fields[index]).trimmed()));
            found = index;
        }
    return found;
}

Columns columnsOf(const CsvRow &header)
{
    return {columnNamed(header, NameKeys), columnNamed(header, FirstNameKeys), columnNamed(header, LastNameKeys),
            columnNamed(header, SecretKeys)};
}

// A file's rows, split at the separator whose header has the columns.
struct Table
{
    QList<CsvRow> rows;
    Columns columns;
};

// The first line that holds anything, where the header is, and its number.
struct HeaderLine
{
    int line = 1;
    QByteArray text;
};

HeaderLine headerLine(const QByteArray &text)
{
    HeaderLine header;
    qsizetype from = 0;
    for (; from < text.size() && (text[from] == '\n' || text[from] == '\r'); ++from)
        header.line += text[from] == '\n';
    const qsizetype end = text.indexOf('\n', from);
    header.text = text.mid(from, end < 0 ? -1 : end - from);
    return header;
}

// The header as split by a separator; nothing where its quotes do not fit it.
std::optional<CsvRow> headerSplitBy(const QByteArray &line, char separator)
{
    try {
        const QList<CsvRow> rows = csvRows(line, separator);
        return rows.isEmpty() ? std::nullopt : std::optional<CsvRow>(rows.first());
    } catch (const RosterError &) {
        return std::nullopt;
    }
}

// Refuses a header without the columns, listing those it has as split by
// the separator that splits it most.
[[noreturn]] void refuseHeader(int line, const QByteArray &header)
{
    CsvRow split;
    char separator = ',';
    for (const char candidate : Separators) {
        const std::optional<CsvRow> fields = headerSplitBy(header, candidate);
        if (fields && fields->fields.size() > split.fields.size()) {
            split = *fields;
            separator = candidate;
        }
    }
    QStringList found;
    for (const QByteArray &field : std::as_const(split.fields))
        found << QCoreApplication::translate("roster", "'%1'").arg(QString::fromUtf8(field).trimmed());
    const QString has = split.fields.size() > 1
        ? QCoreApplication::translate("roster", "it has the columns %1, separated by %2").arg(found.join(QStringLiteral(", ")), separatorsNamed(separator))
        : QCoreApplication::translate("roster", "it has the one column %1").arg(found.join(QString()));
    throw RosterError(line, QString(),
                      QCoreApplication::translate("roster", "the first line does not name the roster's columns: %1. Name them in the first "
                                                            "line: name (or first name and last name) and secret, in German Name (or "
                                                            "Vorname and Nachname) and Geheimnis")
                          .arg(has));
}

// The rows, split at the separator that splits the header into the columns.
Table tableOf(const QByteArray &text, bool needsSecrets)
{
    const HeaderLine header = headerLine(text);
    if (header.text.trimmed().isEmpty())
        throw RosterError(1, QString(), QCoreApplication::translate("roster", "the roster is empty: its first line names the columns "
                                                                              "name and secret, and then a line for each student"));
    for (const char separator : Separators) {
        const std::optional<CsvRow> split = headerSplitBy(header.text, separator);
        if (!split)
            continue;
        const Columns columns = columnsOf(*split);
        if (columns.complete(needsSecrets))
            return {csvRows(text, separator), columns};
    }
    refuseHeader(header.line, header.text);
}

QString field(const CsvRow &row, int index, const QString &column)
{
    if (index >= row.fields.size())
        throw RosterError(row.line, column, QCoreApplication::translate("roster", "the row ends before this column; fill in the row or delete it"));
    return QString::fromUtf8(row.fields[index]);
}

Student student(const CsvRow &row, const Columns &columns)
{
    const QString name = (columns.name >= 0 ? field(row, columns.name, NameColumn)
                                            : field(row, columns.firstName, NameColumn) + QLatin1Char(' ') + field(row, columns.lastName, NameColumn))
                             .simplified();
    if (name.isEmpty())
        throw RosterError(row.line, NameColumn, QCoreApplication::translate("roster", "the name is empty; fill it in or delete the row"));
    const QString secret = columns.secret >= 0 ? field(row, columns.secret, SecretColumn).trimmed() : QString();
    if (columns.secret >= 0 && secret.isEmpty())
        throw RosterError(row.line, SecretColumn, QCoreApplication::translate("roster", "the secret is empty; fill it in or delete the row"));
    return {name, secret, row.line};
}

} // namespace

RosterError::RosterError(int line, const QString &column, const QString &why)
    : std::runtime_error((column.isEmpty() ? QCoreApplication::translate("roster", "line %1: %2").arg(line).arg(why)
                                           : QCoreApplication::translate("roster", "line %1, column %2: %3").arg(line).arg(column, why))
                             .toStdString())
{
}

Roster parseRoster(const QByteArray &bytes, bool needsSecrets)
{
    const RosterText text = rosterText(bytes);
    const Table table = tableOf(text.utf8, needsSecrets);
    if (table.rows.size() == 1)
        throw RosterError(table.rows.first().line, QString(), QCoreApplication::translate("roster", "the roster names no student: it has its header "
                                                                                                  "and no row; add a line for each student"));
    Roster roster;
    roster.encoding = text.encoding;
    for (const CsvRow &row : table.rows.mid(1)) {
        if (roster.students.size() == MaxStudents)
            throw RosterError(row.line, QString(), QCoreApplication::translate("roster", "the roster names more than %1 students; Velunor prepares "
                                                                                         "at most %1 at a time: split it into several rosters")
                                                       .arg(MaxStudents));
        roster.students << student(row, table.columns);
    }
    return roster;
}

QString encodingGuessed(const Roster &roster)
{
    if (roster.encoding != RosterEncoding::Windows1252)
        return QString();
    const Student &first = roster.students.constFirst();
    return QCoreApplication::translate("roster", "read as Windows-1252, not UTF-8: line %1 is '%2'; if that is wrong, save the roster "
                                                 "as 'CSV UTF-8'")
        .arg(first.line)
        .arg(first.name);
}
