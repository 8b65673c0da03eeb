// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Looks for one "qt_" catalogue matching the default locale and installs it only if it loads.
void installQtTranslations(QCoreApplication &application)
{
    // Parented to the application, since installing a translator does not pass ownership.
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(translator);
    else
        delete translator;
}
