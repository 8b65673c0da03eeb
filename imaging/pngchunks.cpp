// SPDX-License-Identifier: GPL-3.0-or-later
#include "pngchunks.h"

#include "sharefile.h"

#include <QByteArray>
#include <QtEndian>

namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
constexpr qint64 ChunkFrame = 12; // length, type and CRC around a chunk's data

} // namespace

void checkPngChunks(const QByteArray &data, const QString &name)
{
    if (!data.startsWith(Signature))
        return;
    // Chunks follow the 8-byte signature. A first chunk with 13 bytes of data puts the next at 8 +
    // 12 + 13 = 33. A rest shorter than 12 bytes ends the walk without an error.
    for (qint64 at = Signature.size(); at + ChunkFrame <= data.size();) {
        // Held in 64 bits, so that a claim near 4 GiB cannot overflow the sums.
        const qint64 length = qFromBigEndian<quint32>(data.constData() + at);
        if (length > data.size() - at - ChunkFrame)
            throw FileError(name, QStringLiteral("it is truncated or corrupt: its chunk at byte %1 claims %2 bytes, more than the file holds")
                                      .arg(at)
                                      .arg(length));
        // Whatever follows the end chunk is not examined.
        if (data.mid(at + 4, 4) == "IEND")
            return;
        at += ChunkFrame + length;
    }
}
