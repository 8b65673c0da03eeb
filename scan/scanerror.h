// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// A photo from which no share can be read, and why, in words for the
// person who took it.
class ScanError : public std::runtime_error
{
public:
    explicit ScanError(const QString &why) : std::runtime_error(why.toStdString()) {}
};
