// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The program's title: its application name, and the title of its error boxes.
inline const QString ApplicationTitle = QStringLiteral("Velunor");

// The text of an error box: the failure's message, with a full stop
// appended when its last character comes after "." in Unicode.
QString errorBoxText(const QString &message);

// Shows a modal error box titled with the program's title, with an error
// icon and an OK button, and waits for the user to close it.
void showErrorBox(QWidget *parent, const QString &message);
