// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "matchactivity.h"
#include "sheetfiles.h"
#include "studentpairs.h"

#include <QDate>

// A class's sheets: for each student in the roster's order, the key share's
// page and then share 2's, labelled with the student's name and the pair's
// fingerprint, never the secret. Throws SheetError as sheetLayout does.
SheetSet classSheets(const QList<StudentPair> &pairs, const SheetOptions &options, const QDate &date);

// The matching activity's sheets: every student's film in the activity's
// order, each labelled with its code alone, then the teacher's pages, which
// give for every student their code, the codes their film stacks with and
// the secret. Throws SheetError as sheetLayout does.
SheetSet matchSheets(const QList<Student> &students, const MatchActivity &activity, const SheetOptions &options, const QDate &date);
