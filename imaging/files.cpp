// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include "sharefile.h"

#include <QFile>
#include <QSaveFile>

QByteArray readWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    // One byte more than allowed tells a file that is too large, whatever its kind.
    const QByteArray data = file.read(maxBytes + 1);
    // With a limit of 100 bytes, a larger file yields 101 here and is refused without being read
    // further.
    if (data.size() > maxBytes)
        throw FileError(path, QStringLiteral("it is larger than the %1 bytes Velunor reads from such a file").arg(maxBytes));
    // read() returns whatever it got before an error, so without this check the start of a file
    // could pass for the whole.
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, QStringLiteral("it cannot be read: %1").arg(file.errorString()));
    return data;
}

// QSaveFile writes to a temporary file until its commit. If one path fails to open, the exception
// destroys those opened before it, and their targets stay as they were.
OutputFiles::OutputFiles(const QStringList &paths)
{
    for (const QString &path : paths) {
        files.push_back(std::make_unique<QSaveFile>(path));
        if (!files.back()->open(QIODevice::WriteOnly))
            fail(int(files.size()) - 1);
    }
}

// Defined here because the header only declares QSaveFile, and destroying the unique_ptrs needs
// the complete type.
OutputFiles::~OutputFiles() = default;

void OutputFiles::commit()
{
    for (std::size_t index = 0; index < files.size(); ++index)
        if (!files[index]->commit())
            fail(int(index));
}

void OutputFiles::fail(int index, const QString &why)
{
    const QSaveFile &file = *files[std::size_t(index)];
    throw FileError(file.fileName(), QStringLiteral("it cannot be written: %1").arg(why.isEmpty() ? file.errorString() : why));
}
