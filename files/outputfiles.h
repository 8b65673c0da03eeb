// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;
class QTemporaryFile;
class WatchedWrites;

// What writing does with a file that exists already.
enum class Existing {
    Keep,    // refuses to write, at the very moment the file would be made
    Replace, // replaces it
};

// Files written whole or not at all, as a group. Each is written to a new
// file beside it; commit() then puts them all in place or, when one cannot
// be, none: files already put in place are taken away again and the files
// they replaced put back. With Existing::Keep a file is put in place only
// where none is, in one step that no other program can come between. A
// write that failed on the way, such as on a full disk, is found before any
// file is put in place. Throws FileError naming the file that fails and
// saying that nothing was written.
class OutputFiles
{
public:
    OutputFiles(const QStringList &paths, Existing existing);
    ~OutputFiles();

    QIODevice &operator[](int index);
    const QString &path(int index) const { return paths[index]; }
    // The file is readable by its owner alone, whatever the umask, as a key is.
    void keepPrivate(int index);
    void commit();
    // Ends with a FileError for the file, saying `why`, or its own error.
    [[noreturn]] void fail(int index, const QString &why = QString());

private:
    void putInPlace(int index, std::vector<QString> &replaced);
    void undo(int placed, const std::vector<QString> &replaced);
    void writeToDisk(int index);
    [[noreturn]] void refuse(int index, const QString &why) const;

    QStringList paths;
    Existing existing;
    std::vector<std::unique_ptr<QTemporaryFile>> files;
    std::vector<std::unique_ptr<WatchedWrites>> devices; // what the writers write to, a file each
    std::vector<bool> ownerOnly;
};

// The names of `count` files made from one: "-1", "-2", ... before the
// extension, as in "film-1.png", "film-2.png".
QStringList numberedFiles(const QString &path, int count);
