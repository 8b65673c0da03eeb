// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file of at most maxBytes; throws FileError naming it when it
// cannot be read or is larger, devices and pipes included.
QByteArray readWholeFile(const QString &path, qint64 maxBytes);
