// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorbox.h"

#include <QMessageBox>

// Punctuates a failure's message, then blocks the caller in a modal box.
QString errorBoxText(const QString &message)
{
    // back() needs a non-empty string, hence the first test; "disk full" gains a stop, "disk
    // full!" stays.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle, errorBoxText(message),
                    QMessageBox::Ok, parent);
    box.exec();
}
