// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyshare.h"

#include "storedform.h"

#include <QFile>

QByteArray shippedKeyShareData()
{
    // Compiled in, so it can always be read; were it missing, it would load as empty.
    QFile file(QStringLiteral(":/keyshare.tbitmap"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

MonoRaster shippedKeyShare()
{
    return loadKeyShare(shippedKeyShareData());
}
