// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

class QSaveFile;

// Reads a whole file of at most maxBytes; throws FileError naming it when it
// cannot be read or is larger, devices and pipes included.
QByteArray readWholeFile(const QString &path, qint64 maxBytes);

// Files written whole or not at all, as a group: every one is opened before
// any is written, and none replaces what was there before all are written.
// Throws FileError naming the file that fails.
class OutputFiles
{
public:
    explicit OutputFiles(const QStringList &paths);
    ~OutputFiles();

    QSaveFile &operator[](int index) { return *files[std::size_t(index)]; }
    // Replaces the files, one after the other, once every one is written.
    void commit();
    // Ends with a FileError for the file, saying `why`, or its own error.
    [[noreturn]] void fail(int index, const QString &why = QString());

private:
    std::vector<std::unique_ptr<QSaveFile>> files;
};
