// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfiles.h"

#include "fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new file beside `path`, hidden and removed unless it is put in place.
std::unique_ptr<QTemporaryFile> fileBeside(const QString &path)
{
    const QFileInfo info(path);
    return std::make_unique<QTemporaryFile>(info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
}

// Renames, replacing whatever `to` names.
bool renameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Renames only where no file is, in one step: another program that makes
// `to` in the meantime keeps its file. Where the file system cannot rename
// so, a hard link does the same.
bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    return link(source.constData(), target.constData()) == 0 && unlink(source.constData()) == 0;
}

// The permissions of a new file: all that the user's umask allows but execution.
QFile::Permissions newFilePermissions()
{
    const mode_t mask = umask(0);
    umask(mask);
    QFile::Permissions permissions;
    const std::pair<mode_t, QFile::Permission> bits[] = {
        {S_IRUSR, QFile::ReadOwner}, {S_IWUSR, QFile::WriteOwner}, {S_IRGRP, QFile::ReadGroup},
        {S_IWGRP, QFile::WriteGroup}, {S_IROTH, QFile::ReadOther}, {S_IWOTH, QFile::WriteOther}};
    for (const auto &[bit, permission] : bits)
        if (!(mask & bit))
            permissions |= permission;
    return permissions;
}

} // namespace

OutputFiles::OutputFiles(const QStringList &paths, Existing existing)
    : paths(paths), existing(existing)
{
    for (const QString &path : paths) {
        files.push_back(fileBeside(path));
        if (!files.back()->open())
            fail(int(files.size()) - 1);
    }
}

OutputFiles::~OutputFiles() = default;

QIODevice &OutputFiles::operator[](int index)
{
    return *files[std::size_t(index)];
}

void OutputFiles::commit()
{
    for (std::size_t index = 0; index < files.size(); ++index)
        if (!files[index]->flush() || !files[index]->setPermissions(newFilePermissions()))
            fail(int(index));
    std::vector<QString> replaced; // where each replaced file waits, empty where none was
    for (int index = 0; index < paths.size(); ++index) {
        try {
            putInPlace(index, replaced);
        } catch (...) {
            undo(index, replaced);
            throw;
        }
    }
    for (const QString &aside : replaced)
        if (!aside.isEmpty())
            QFile::remove(aside);
}

// Moves the file that `index` replaces aside, then gives the new file its
// name where no file is.
void OutputFiles::putInPlace(int index, std::vector<QString> &replaced)
{
    const QString &path = paths[index];
    QTemporaryFile &file = *files[std::size_t(index)];
    replaced.emplace_back();
    if (QFileInfo(path).isDir())
        fail(index, QCoreApplication::translate("outputfiles", "it is a folder"));
    if (existing == Existing::Replace && QFileInfo::exists(path)) {
        file.setPermissions(QFile::permissions(path));
        const std::unique_ptr<QTemporaryFile> aside = fileBeside(path);
        if (!aside->open())
            fail(index, aside->errorString());
        aside->setAutoRemove(false);
        if (!renameOver(path, aside->fileName())) {
            QFile::remove(aside->fileName());
            fail(index, QCoreApplication::translate("outputfiles", "the file there cannot be moved aside"));
        }
        replaced.back() = aside->fileName();
    }
    file.close();
    if (!renameNoReplace(file.fileName(), path)) {
        if (errno == EEXIST)
            throw FileError(path, QCoreApplication::translate("outputfiles", "it exists, and is not replaced"));
        fail(index, QString::fromLocal8Bit(std::strerror(errno)));
    }
    file.setAutoRemove(false);
}

// Takes away the files put in place before `placed` and puts back what each replaced.
void OutputFiles::undo(int placed, const std::vector<QString> &replaced)
{
    for (int index = 0; index < int(replaced.size()); ++index) {
        if (index < placed)
            QFile::remove(paths[index]);
        if (!replaced[std::size_t(index)].isEmpty())
            renameOver(replaced[std::size_t(index)], paths[index]);
    }
}

void OutputFiles::fail(int index, const QString &why)
{
    const QString error = why.isEmpty() ? files[std::size_t(index)]->errorString() : why;
    throw FileError(paths[index], QCoreApplication::translate("outputfiles", "it cannot be written: %1").arg(error));
}

QStringList numberedFiles(const QString &path, int count)
{
    const QString suffix = QFileInfo(path).suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    QStringList files;
    for (int number = 1; number <= count; ++number)
        files << QStringLiteral("%1-%2").arg(stem).arg(number) + (suffix.isEmpty() ? QString() : '.' + suffix);
    return files;
}
