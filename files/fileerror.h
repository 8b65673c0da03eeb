// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A file that cannot be read or written, or whose data is wrong. Its
// message names the file: "NAME: what is wrong".
class FileError : public std::runtime_error
{
public:
    FileError(const QString &file, const QString &why);
};
