// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads Qt's own translations for the desktop's language, so that the text
// field's context menu and Qt's standard dialogs speak it. The program's
// own texts stay as they are. Does nothing where Qt has no translation.
void installQtTranslations(QCoreApplication &application);
