// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// The real velunor-shares, run in a folder, and what it did.
struct Run
{
    int status = -1; // -1 where it crashed
    QString out;
    QString err;
};

// `beforeStart`, where given, runs in the child before the command, such as
// to limit its memory.
inline Run runShares(const QString &folder, const QStringList &arguments, const std::function<void()> &beforeStart = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (beforeStart)
        process.setChildProcessModifier(beforeStart);
    process.start(QStringLiteral(VELUNOR_SHARES_BINARY), arguments);
    if (!process.waitForFinished(120000))
        qFatal("velunor-shares %s did not finish", qPrintable(arguments.join(' ')));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}
