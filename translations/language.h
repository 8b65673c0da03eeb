// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QCoreApplication;

// Velunor's languages. Its texts are written in English in the code and
// translated from translations/velunor_LANG.ts, built into the program.
// Everything printed on a sheet is translated in the context "Sheet", so
// that sheets can be printed in another language than the rest.

// The languages Velunor has, such as "de" and "en", sorted.
QStringList programLanguages();

// Installs the program's translations and Qt's own (the text field's
// context menu, the standard dialogs, --help's own lines) for the
// desktop's language: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as
// QLocale::system().uiLanguages() gives them. Where Velunor has no such
// language it speaks English.
void installTranslations(QCoreApplication &application);

// Prints sheets in `language` (such as "de", "en" or "de_AT") instead of
// the desktop's, whatever the rest says. False, and nothing changed, where
// Velunor has no such language.
bool useSheetLanguage(QCoreApplication &application, const QString &language);
