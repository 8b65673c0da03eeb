// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the share reader (PNG, BMP or the
// stored form) give a share or a clean refusal, never a crash, a leak or
// undefined behaviour.
#include "sharefile.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        readShare(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), QStringLiteral("input"));
    } catch (const FileError &) {
        // refused, as it should be
    }
    return 0;
}
