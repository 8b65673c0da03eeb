// SPDX-License-Identifier: GPL-3.0-or-later
#include "fingerprint.h"

#include "monoraster.h"

#include <QCryptographicHash>
#include <QString>
#include <QtEndian>

QString fingerprint(const MonoRaster &keyShare)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Values are hashed in little-endian order so that every machine gets the same fingerprint.
    const auto add = [&hash](auto value) {
        const auto little = qToLittleEndian(value);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&little), sizeof little));
    };
    add(quint32(keyShare.width()));
    add(quint32(keyShare.height()));
    // Whole words are hashed, so the unused bits at a row's end must be 0. At 400 pixels, a row
    // has 7 words with 48 such bits.
    for (int y = 0; y < keyShare.height(); ++y)
        for (int w = 0; w < keyShare.wordsPerRow(); ++w)
            add(keyShare.word(y, w));
    const QString hex = QString::fromLatin1(hash.result().left(8).toHex());
    return hex.mid(0, 4) + ' ' + hex.mid(4, 4) + ' ' + hex.mid(8, 4) + ' ' + hex.mid(12, 4);
}
