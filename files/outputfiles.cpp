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

// Why the last system call failed, as the system says it.
QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

// Writes to a file's descriptor and keeps the system's reason for the first
// write that fails. Writers such as QPdfWriter and QSvgGenerator go on as if
// nothing had happened, and a QFile forgets a failed write, and its reason,
// at the next write.
class WatchedWrites : public QIODevice
{
public:
    explicit WatchedWrites(int descriptor) : descriptor(descriptor) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }

    // Writes out what is held back; false where any write failed.
    bool drain()
    {
        for (qsizetype done = 0; failure.isEmpty() && done < pending.size();) {
            const ssize_t written = ::write(descriptor, pending.constData() + done, std::size_t(pending.size() - done));
            if (written >= 0)
                done += written;
            else if (errno != EINTR)
                failure = systemReason();
        }
        pending.clear();
        return failure.isEmpty();
    }

    QString failure; // empty while every write succeeded

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        pending.append(data, length);
        if (pending.size() >= Chunk && !drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype Chunk = 1 << 16; // writes of this size keep the system calls few

    int descriptor;
    QByteArray pending;
};

namespace {

// A new file beside `path`, hidden and removed unless it is put in place.
// Its name is short whatever `path` is, so that any name the folder takes
// can be written.
std::unique_ptr<QTemporaryFile> fileBeside(const QString &path)
{
    return std::make_unique<QTemporaryFile>(QFileInfo(path).dir().filePath(QStringLiteral(".velunor-XXXXXX")));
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

// The permissions of a new file: all that the user's umask allows but
// execution, or reading and writing by its owner alone.
QFile::Permissions newFilePermissions(bool ownerOnly)
{
    if (ownerOnly)
        return QFile::ReadOwner | QFile::WriteOwner;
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
    : paths(paths), existing(existing), ownerOnly(std::size_t(paths.size()), false)
{
    for (const QString &path : paths) {
        files.push_back(fileBeside(path));
        if (!files.back()->open())
            fail(int(files.size()) - 1);
        devices.push_back(std::make_unique<WatchedWrites>(files.back()->handle()));
    }
}

OutputFiles::~OutputFiles() = default;

QIODevice &OutputFiles::operator[](int index)
{
    return *devices[std::size_t(index)];
}

void OutputFiles::keepPrivate(int index)
{
    ownerOnly[std::size_t(index)] = true;
}

void OutputFiles::commit()
{
    for (int index = 0; index < paths.size(); ++index)
        writeToDisk(index);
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

// Ends with the reason where any write to the file failed, such as on a
// full disk, which the writers of PDF and SVG do not tell: the file holds
// all that was written to it, on the disk itself.
void OutputFiles::writeToDisk(int index)
{
    QTemporaryFile &file = *files[std::size_t(index)];
    if (!devices[std::size_t(index)]->drain())
        fail(index);
    if (fsync(file.handle()) != 0)
        fail(index, systemReason());
    if (!file.setPermissions(newFilePermissions(ownerOnly[std::size_t(index)])))
        fail(index);
}

// Moves the file that `index` replaces aside, then gives the new file its
// name where no file is.
void OutputFiles::putInPlace(int index, std::vector<QString> &replaced)
{
    const QString &path = paths[index];
    QTemporaryFile &file = *files[std::size_t(index)];
    replaced.emplace_back();
    if (QFileInfo(path).isDir())
        refuse(index, QCoreApplication::translate("outputfiles", "it is a folder"));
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
            refuse(index, QCoreApplication::translate("outputfiles", "it exists, and is not replaced"));
        fail(index, systemReason());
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
    // A write that failed is the cause of what follows from it.
    const QString failure = index < int(devices.size()) ? devices[std::size_t(index)]->failure : QString();
    const QString error = !failure.isEmpty() ? failure : !why.isEmpty() ? why : files[std::size_t(index)]->errorString();
    refuse(index, QCoreApplication::translate("outputfiles", "it cannot be written: %1").arg(error));
}

void OutputFiles::refuse(int index, const QString &why) const
{
    const QString nothing = paths.size() == 1
        ? QCoreApplication::translate("outputfiles", "%1; nothing was written").arg(why)
        : QCoreApplication::translate("outputfiles", "%1; none of the %2 files was written").arg(why).arg(paths.size());
    throw FileError(paths[index], nothing);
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
