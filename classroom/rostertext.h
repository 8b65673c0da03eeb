// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The encodings that spreadsheets save a roster in.
enum class RosterEncoding {
    Utf8,        // with or without a byte order mark: "CSV UTF-8", LibreOffice, Google Sheets, Numbers
    Utf16,       // with a byte order mark: Excel's "Unicode text"
    Windows1252, // Excel's plain "CSV" on a Western European Windows
};

// A roster's bytes as UTF-8, without a byte order mark, line for line as
// the file has them, and the encoding they were read in.
struct RosterText
{
    QByteArray utf8;
    RosterEncoding encoding = RosterEncoding::Utf8;
};

// Reads UTF-16 where a byte order mark says so, UTF-8 where the bytes are
// well-formed UTF-8, and Windows-1252 otherwise, which every byte is: a
// file that is not UTF-8 is most likely a Western European Excel's.
RosterText rosterText(const QByteArray &bytes);
