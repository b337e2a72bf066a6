// SPDX-License-Identifier: MIT
#include "ui/windowfont.h"

#include <QStringList>

QFont windowFont()
{
    QFont font;
    // Tahoma has no Chinese glyphs; the faces after it supply them when Tahoma is there and
    // stand in for it when it is not.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}
