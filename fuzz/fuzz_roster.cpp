// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the roster reader, as any
// spreadsheet or any other program may have saved them, give a roster or a
// clean refusal, never a crash, a leak or undefined behaviour.
#include "roster.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool needsSecrets : {true, false}) {
        try {
            parseRoster(bytes, needsSecrets);
        } catch (const RosterError &) {
            // refused, as it should be
        }
    }
    return 0;
}
