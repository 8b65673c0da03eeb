// Generates the key share once: every 2 × 2 block is PatternA or PatternB by
// one fair bit from the operating system's secure random source. The output
// is committed under resources/ and never regenerated.
#include "keyshare.h"
#include "patterns.h"

#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

namespace {

MonoRaster randomShare()
{
    const MonoRaster a = patternA();
    const MonoRaster b = patternB();
    MonoRaster share(KeyShareWidth, KeyShareHeight);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int y = 0; y < KeyShareHeight; y += 2)
        for (int x = 0; x < KeyShareWidth; x += 2) {
            const MonoRaster &pattern = random->bounded(2) ? a : b;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    share.setPixel(x + dx, y + dy, pattern.pixel(dx, dy));
        }
    return share;
}

} // namespace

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
    const QByteArray stored = storeKeyShare(randomShare());
    return out.write(stored) == stored.size() && out.flush() ? 0 : 1;
}
