// SPDX-License-Identifier: MIT
#include "ui/windowfont.h"

#include <QStringList>

QFont windowFont()
{
    QFont font;
    // Tahoma has no Chinese glyphs; the faces after it supply them when Tahoma is there and
    // stand in for it when it is not: SimSun as Chinese Windows pairs it with Tahoma, then
    // Microsoft YaHei, then the Chinese faces of Linux desktops.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("SimSun"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                      QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return font;
}
