// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MonoRaster;
class QString;

// The fingerprint of a pair of shares: the first eight bytes of the SHA-256
// of the share's width and height (32-bit little-endian) and of its border,
// the blocks that no secret ever changes (the top three rows of blocks and
// the left three columns, see FirstEncoded), row by row from the top, each
// row as the 64-pixel words that hold its border (little-endian, pixel x in
// bit x % 64, pixels outside the border 0). Shown as four groups of four hex
// digits: "3f2a 9c01 77d4 e0b5".
//
// A key share and every share 2 made from it have the same border, so both
// give the same fingerprint, and it tells nothing about the secret: a
// fingerprint of all the key's pixels would let whoever holds share 2 test
// guesses of the secret by flipping its blocks back.
QString fingerprint(const MonoRaster &share);

// A new fingerprint for a set of films, in the same form: random, from the
// secure source, so that it tells nothing of the secret. Films of a set
// share no border, so it is written into each of them.
QString newSetFingerprint();
