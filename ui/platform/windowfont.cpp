// SPDX-License-Identifier: MIT
#include "ui/platform/windowfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

void addTahomaStandIn()
{
#ifndef Q_OS_WIN
    // Linux has no Tahoma of its own. Debian's Wine fonts hold a stand-in with Tahoma's metrics,
    // in a folder that fontconfig does not index; the window takes it from there.
    static bool tried = false;
    if (tried)
        return;
    tried = true;
    const QString standIn = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    // A face of that name, not fontconfig's substitute for the name, which would cost a pass
    // over its rules.
    if (QFile::exists(standIn) &&
        !QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        QFontDatabase::addApplicationFont(standIn);
#endif
}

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
#ifndef Q_OS_WIN
    // FreeType's hinting of each glyph was the largest single cost of the first paint; at 12
    // pixels with grey-scale smoothing these faces look the same without it. Windows draws its
    // glyphs itself and keeps its own hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
#endif
    return font;
}
