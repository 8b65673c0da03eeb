// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyreuse.h"

#include <QCoreApplication>

// Holds the one wording of this warning; its translation is looked up under "stackcommand", so
// that context must stay.
QString keyReuseLeak()
{
    return QCoreApplication::translate("stackcommand", " Whoever has both reads that much without the key, and whoever knows one secret reads "
                                                       "the other, so use a key for one secret only.");
}
