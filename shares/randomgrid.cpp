// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomgrid.h"

#include "securerandom.h"

#include <stdexcept>

unsigned randomGridPixel(unsigned bits, bool secretBlack, int k)
{
    const unsigned random = bits & ((1u << (k - 1)) - 1);
    // The parity of the first k − 1 films' bits.
    unsigned parity = 0;
    for (int film = 0; film + 1 < k; ++film)
        parity ^= (random >> film) & 1;
    return random | ((parity ^ unsigned(secretBlack)) << (k - 1));
}

QList<MonoRaster> randomGridFilms(const MonoRaster &secret, int k)
{
    if (k < 2 || k > MaxRandomGridFilms)
        throw std::invalid_argument("a random-grid set has 2 to 4 films");
    QList<MonoRaster> films(k, MonoRaster(secret.width(), secret.height()));
    SecureRandom random;
    quint32 bits = 0;
    int left = 0;
    for (int y = 0; y < secret.height(); ++y)
        for (int x = 0; x < secret.width(); ++x) {
            if (left < k - 1) {
                bits = random.next();
                left = 32;
            }
            const unsigned pixel = randomGridPixel(bits, secret.isBlack(x, y), k);
            bits >>= k - 1;
            left -= k - 1;
            for (int film = 0; film < k; ++film)
                if ((pixel >> film) & 1)
                    films[film].setPixel(x, y, MonoRaster::Black);
        }
    return films;
}
