// SPDX-License-Identifier: GPL-3.0-or-later
#include "fingerprint.h"

#include "monoraster.h"
#include "securerandom.h"
#include "shareencoder.h"

#include <QCryptographicHash>
#include <QString>
#include <QtEndian>

namespace {

constexpr int BorderPixels = 2 * FirstEncoded; // the border's depth, at the top and the left
// The mask must fit in a row's first word: three blocks are 6 pixels, the low six bits, 0x3F.
constexpr quint64 LeftBorder = (quint64(1) << BorderPixels) - 1;

// Eight bytes as four groups of four hex digits.
QString shown(const QByteArray &bytes)
{
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 4) + ' ' + hex.mid(4, 4) + ' ' + hex.mid(8, 4) + ' ' + hex.mid(12, 4);
}

} // namespace

QString fingerprint(const MonoRaster &share)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The argument's type sets how many bytes are hashed, hence the quint32 casts below. Fixing
    // the byte order gives the same fingerprint on every machine.
    const auto add = [&hash](auto value) {
        const auto little = qToLittleEndian(value);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&little), sizeof little));
    };
    add(quint32(share.width()));
    add(quint32(share.height()));
    for (int y = 0; y < share.height(); ++y) {
        // Rows in the top border count in full; a lower row adds just its first word, masked to
        // the left border, so changes to encoded blocks leave the hash alone.
        const bool wholeRow = y < BorderPixels;
        for (int w = 0; w < (wholeRow ? share.wordsPerRow() : 1); ++w)
            add(wholeRow ? share.word(y, w) : share.word(y, 0) & LeftBorder);
    }
    return shown(hash.result().left(8));
}

QString newSetFingerprint()
{
    // Two 32-bit words make the eight bytes that shown needs.
    quint32 words[2];
    SecureRandom::fill(words, 2);
    return shown(QByteArray(reinterpret_cast<const char *>(words), sizeof words));
}
