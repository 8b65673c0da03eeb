// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;
class QSize;
class QString;

// Decoders trust the lengths that a picture's header declares. These check
// them against the data before anything is decoded; data of another format
// passes unchecked.

// Whether the data begins with the PNG signature.
bool isPng(const QByteArray &data);

// Throws FileError naming the file when the data is a PNG one of whose
// chunks claims more bytes than the file holds. libpng allocates a text
// chunk's claimed length before it reads it, so that a file of a few bytes
// could ask for gigabytes.
void checkPngChunks(const QByteArray &data, const QString &name);

// The size that a BMP's header declares, its height positive also for a BMP
// stored top-down (whose header gives the height negative). Invalid where
// the data is no BMP or its header is cut short.
QSize bmpSize(const QByteArray &data);

// Throws FileError naming the file when the data is a BMP whose pixels Qt
// would partly take from memory it never wrote: rows that, as its header
// lays them out, run past the end of the file (the message says how many
// bytes they need and how many the file has), or run-length compressed
// pixels, whose length no header tells.
void checkBmpPixels(const QByteArray &data, const QString &name);
