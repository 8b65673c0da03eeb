// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimals.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString decimal(const QString &localeName, double value, int decimals)
{
    QLocale locale(localeName);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals == AsNeeded ? QLocale::FloatingPointShortest : decimals);
}

} // namespace

// Each language's translation names the locale whose decimal sign it
// writes, so that the numbers follow the words whatever the desktop's
// number settings are.
QString messageDecimal(double value, int decimals)
{
    return decimal(QCoreApplication::translate("decimals", "en_GB", "the locale whose decimal sign this language's messages write"), value, decimals);
}

QString sheetDecimal(double value, int decimals)
{
    return decimal(QCoreApplication::translate("Sheet", "en_GB", "the locale whose decimal sign this language's sheets write"), value, decimals);
}
