// SPDX-License-Identifier: GPL-3.0-or-later
#include "rostertext.h"

#include "textfile.h"

#include <QString>
#include <QStringDecoder>

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, which hold the euro sign,
// typographic quotes and dashes, Š, Œ, Ž, š, œ, ž and Ÿ; the five bytes it
// leaves undefined are read as Latin-1's control characters.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar byte = uchar(c);
        text += byte >= 0x80 && byte < 0xA0 ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace

RosterText rosterText(const QByteArray &bytes)
{
    const QByteArray utf8Bom("\xEF\xBB\xBF");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return {QString(QStringDecoder(QStringDecoder::Utf16).decode(bytes)).toUtf8(), RosterEncoding::Utf16};
    const QByteArray text = bytes.startsWith(utf8Bom) ? bytes.mid(utf8Bom.size()) : bytes;
    if (firstInvalidUtf8(text) < 0)
        return {text, RosterEncoding::Utf8};
    return {fromWindows1252(bytes).toUtf8(), RosterEncoding::Windows1252};
}
