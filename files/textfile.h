// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QByteArray;

// The offset of the first byte that does not begin a well-formed UTF-8
// character (no overlong forms, surrogates or code points past U+10FFFF),
// or -1 when every character is well formed.
qsizetype firstInvalidUtf8(const QByteArray &data);

// Reads a UTF-8 text file of at most maxBytes, without a byte order mark
// at its start. Throws FileError naming it when it cannot be read, is
// larger, or is not UTF-8, with the offset of the first bad byte.
QString readTextFile(const QString &path, qint64 maxBytes);
