// SPDX-License-Identifier: GPL-3.0-or-later
#include "readfile.h"

#include "fileerror.h"

#include <QCoreApplication>
#include <QFile>

QByteArray readWholeFile(const QString &path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(path, QCoreApplication::translate("readfile", "it cannot be read: %1").arg(file.errorString()));
    // One byte more than allowed tells a file that is too large, whatever its kind.
    const QByteArray data = file.read(maxBytes + 1);
    if (data.size() > maxBytes)
        throw FileError(path, QCoreApplication::translate("readfile", "it is larger than the %1 bytes Velunor reads from such a file").arg(maxBytes));
    if (file.error() != QFileDevice::NoError)
        throw FileError(path, QCoreApplication::translate("readfile", "it cannot be read: %1").arg(file.errorString()));
    return data;
}
