// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the key share once: every 2 × 2 block is PatternA or PatternB by
// one fair bit from the operating system's secure random source. The output
// is committed under resources/ and never regenerated.
#include "keygenerator.h"
#include "keyshare.h"
#include "storedform.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_keyshare OUTPUT\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        std::fprintf(stderr, "make_keyshare: cannot create %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    const QByteArray stored = storeKeyShare(newKeyShare(KeyShareWidth, KeyShareHeight));
    return out.write(stored) == stored.size() && out.flush() ? 0 : 1;
}
