// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes given to the stored-form loader give a key
// share or a clean refusal, never a crash, a leak or undefined behaviour.
#include "keyshare.h"
#include "storedform.h"

#include <QByteArray>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        loadKeyShare(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    } catch (const std::runtime_error &) {
        // refused, as it should be
    }
    return 0;
}
