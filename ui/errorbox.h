#pragma once

class QString;
class QWidget;

// The text of an error box: the failure's message, with a full stop
// appended when its last character comes after "." in Unicode.
QString errorBoxText(const QString &message);

// Shows a modal error box titled with the application's name, with an error
// icon and an OK button, and waits for the user to close it.
void showErrorBox(QWidget *parent, const QString &message);
