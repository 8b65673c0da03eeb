// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFont>
#include <QFontDatabase>

int pixelHeight(int points, int dpi)
{
    return (points * dpi + 36) / 72;
}

QFont verdana(int pixelSize)
{
    static const bool substituted = [] {
        if (!QFontDatabase::hasFamily(QStringLiteral("Verdana")))
            QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pixelSize);
    // Qt turns hinting off on a scaled screen unless a font asks for it: the
    // glyphs keep one shape whatever the scale and whatever the desktop's settings.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
