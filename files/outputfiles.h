// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;
class QTemporaryFile;

// What writing does with a file that exists already.
enum class Existing {
    Keep,    // refuses to write, at the very moment the file would be made
    Replace, // replaces it
};

// Files written whole or not at all, as a group. Each is written to a new
// file beside it; commit() then puts them all in place or, when one cannot
// be, none: files already put in place are taken away again and the files
// they replaced put back. With Existing::Keep a file is put in place only
// where none is, in one step that no other program can come between.
// Throws FileError naming the file that fails.
class OutputFiles
{
public:
    OutputFiles(const QStringList &paths, Existing existing);
    ~OutputFiles();

    QIODevice &operator[](int index);
    void commit();
    // Ends with a FileError for the file, saying `why`, or its own error.
    [[noreturn]] void fail(int index, const QString &why = QString());

private:
    void putInPlace(int index, std::vector<QString> &replaced);
    void undo(int placed, const std::vector<QString> &replaced);

    QStringList paths;
    Existing existing;
    std::vector<std::unique_ptr<QTemporaryFile>> files;
};

// The names of `count` files made from one: "-1", "-2", ... before the
// extension, as in "film-1.png", "film-2.png".
QStringList numberedFiles(const QString &path, int count);
