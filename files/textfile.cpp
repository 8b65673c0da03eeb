// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfile.h"

#include "fileerror.h"
#include "readfile.h"

#include <QByteArray>
#include <QCoreApplication>

namespace {

// The length of the well-formed character that starts at `at`, or 0.
int characterLength(const QByteArray &data, qsizetype at)
{
    const uchar lead = uchar(data[at]);
    if (lead < 0x80)
        return 1;
    // Bytes 0x80 to 0xBF only continue a character, so they give 0 here. Leads above 0xF4 could
    // only encode values past U+10FFFF.
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > data.size())
        return 0;
    // The mask keeps the lead's payload bits, and each further byte adds six: E2 82 AC gives 0x2,
    // then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const uchar next = uchar(data[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, the lowest code point that needs that many bytes. C0 80 decodes to 0,
    // below 0x80, and is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallest[length] || surrogate || code > 0x10FFFF ? 0 : length;
}

} // namespace

qsizetype firstInvalidUtf8(const QByteArray &data)
{
    // Each step moves on by a whole character, so `at` stands on a lead byte whenever it is
    // tested. Empty data gives -1.
    for (qsizetype at = 0; at < data.size();) {
        const int length = characterLength(data, at);
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

QString readTextFile(const QString &path, qint64 maxBytes)
{
    QByteArray data = readWholeFile(path, maxBytes);
    // This check comes before decoding because fromUtf8 replaces malformed bytes without reporting
    // them.
    const qsizetype bad = firstInvalidUtf8(data);
    if (bad >= 0)
        throw FileError(path, QCoreApplication::translate("textfile", "it is not UTF-8 text: the character at byte %1 (counted from 0), "
                                                                      "which begins with 0x%2, is not well-formed UTF-8; save the file as UTF-8")
                                  .arg(bad)
                                  .arg(uchar(data[bad]), 2, 16, QLatin1Char('0')));
    // The mark is removed only after the check, so that a reported offset counts from the start of
    // the file.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    return QString::fromUtf8(data);
}
