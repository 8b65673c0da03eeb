// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file name of a student's key share: the row's number, three digits,
// and the name, "007-Anna Müller.png". Characters that a file name cannot
// hold on Linux or Windows (/ \ : * ? " < > | and control characters) become
// "_", and a long name is cut at 200 bytes of UTF-8, so that the name fits any
// file system and never leaves the folder it is written to.
QString keyFileName(int row, const QString &name);
