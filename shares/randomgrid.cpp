// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomgrid.h"

#include "keygenerator.h"
#include "securerandom.h"
#include "shareencoder.h"

#include <algorithm>
#include <stdexcept>

// Hides a secret in films so that, share 2's border aside, an odd number of them is black at a
// black secret pixel and an even number at a white one; exclusive or then brings the secret back.
// Either k films are dealt together, pixel by pixel through randomGridPixel, or a key is drawn
// alone and share 2 is derived from it later without new randomness. revealRandomGridFilms reads
// both kinds back, while randomGridContrast measures a stack of two as the eye sees it.
unsigned randomGridPixel(unsigned bits, bool secretBlack, int k)
{
    const unsigned random = bits & ((1u << (k - 1)) - 1);
    // The parity of the first k − 1 films' bits.
    unsigned parity = 0;
    for (int film = 0; film + 1 < k; ++film)
        parity ^= (random >> film) & 1;
    // With k = 3 and random bits 01 the parity is 1: a black secret gives 001, one black film, and
    // a white one 101, two.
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
            // A pixel needs k − 1 unused bits: for k = 4 a draw serves 10 pixels and its last 2
            // bits are dropped.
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

MonoRaster newRandomGridKey(int width, int height)
{
    if (!isShareSize(width, height))
        throw std::invalid_argument("no share has that size");
    MonoRaster key(width, height);
    SecureRandom random;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 32) {
            // Each row starts on a fresh draw: at width 40 the second one gives 8 pixels and its
            // other 24 bits go unused.
            const quint32 bits = random.next();
            for (int i = 0; i < 32 && x + i < width; ++i)
                if ((bits >> i) & 1)
                    key.setPixel(x + i, y, MonoRaster::Black);
        }
    return key;
}

MonoRaster encodeRandomGrid(const MonoRaster &key, const MonoRaster &secret)
{
    if (key.width() != secret.width() || key.height() != secret.height())
        throw std::invalid_argument("a random-grid secret has its key's size");
    MonoRaster share2 = key;
    // Starting past the border ignores whatever the secret has there, so the border reveals as
    // white.
    for (int y = RandomGridBorder; y < key.height(); ++y)
        for (int x = RandomGridBorder; x < key.width(); ++x)
            if (secret.isBlack(x, y))
                share2.setPixel(x, y, key.isBlack(x, y) ? MonoRaster::White : MonoRaster::Black);
    return share2;
}

MonoRaster revealRandomGrid(const MonoRaster &a, const MonoRaster &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        throw std::invalid_argument("Only two shares of one size hide a secret together");
    return revealRandomGridFilms({a, b});
}

MonoRaster revealRandomGridFilms(const std::vector<MonoRaster> &films)
{
    const MonoRaster &first = films.at(0);
    MonoRaster secret(first.width(), first.height());
    for (int y = 0; y < first.height(); ++y)
        for (int index = 0; index < first.wordsPerRow(); ++index) {
            quint64 odd = 0;
            // Later films are read by the first one's dimensions, so all must have one size.
            for (const MonoRaster &film : films)
                odd ^= film.word(y, index);
            secret.setWord(y, index, odd);
        }
    return secret;
}

double randomGridContrast(const MonoRaster &a, const MonoRaster &b, QPoint offset)
{
    qint64 ink[2] = {0, 0}, pixels[2] = {0, 0};
    for (int y = std::max(0, offset.y()); y < std::min(a.height(), b.height() + offset.y()); ++y)
        for (int x = std::max(0, offset.x()); x < std::min(a.width(), b.width() + offset.x()); ++x) {
            // The secret comes from the pair unshifted, the ink from b moved by `offset`.
            const int secret = a.isBlack(x, y) != b.isBlack(x, y);
            ink[secret] += a.isBlack(x, y) || b.isBlack(x - offset.x(), y - offset.y());
            ++pixels[secret];
        }
    // With only one secret colour in the overlap, the other mean would divide by zero.
    if (pixels[0] == 0 || pixels[1] == 0)
        return 0;
    return double(ink[1]) / pixels[1] - double(ink[0]) / pixels[0];
}
