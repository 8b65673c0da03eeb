// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileerror.h"

// Fills in both texts at once, so a "%2" in the file name stays.
FileError::FileError(const QString &file, const QString &why)
    : std::runtime_error(QStringLiteral("%1: %2").arg(file, why).toStdString())
{
}
