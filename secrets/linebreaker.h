// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

class QFont;

// The text width of the hidden 200-pixel-wide memo that breaks the text into
// lines: 200 less its sunken 2-pixel border and its 3-pixel text margin on
// each side, the margins a Windows edit box gives Verdana 11 pt bold.
constexpr int MemoTextWidth = 190;

// Only display lines 0 to 5 can reach the 100-pixel message raster.
constexpr int VisibleLines = 6;

// One display line: its characters, and its glyphs shaped and placed with
// the top-left of the line's character cell at (0, 0).
struct DisplayLine
{
    QString text;
    QList<QGlyphRun> glyphs;
};

// Breaks text into the display lines a word-wrapping edit box of that font
// and text width shows: at word boundaries, splitting a word wider than a
// line, and at the line breaks of a pasted text. Returns at most maxLines
// lines and reads no further into the text than they need, so a long text
// costs no more than a short one. `whole`, where given, tells whether the
// lines hold all of the text.
QList<DisplayLine> displayLines(const QString &text, const QFont &font, int width, int maxLines = VisibleLines,
                                bool *whole = nullptr);
