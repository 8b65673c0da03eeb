// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QByteArray;
class QString;

// Throws FileError naming the file when the data is a PNG one of whose
// chunks claims more bytes than the file holds. libpng allocates a text
// chunk's claimed length before it reads it, so that a file of a few bytes
// could ask for gigabytes; data that is no PNG passes unchecked.
void checkPngChunks(const QByteArray &data, const QString &name);
