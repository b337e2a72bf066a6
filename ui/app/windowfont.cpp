// SPDX-License-Identifier: MIT
#include "ui/app/windowfont.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <dlfcn.h>

#include <clocale>
#include <future>
#include <mutex>

namespace {

// Fontconfig reads its configuration once per process, on the thread that comes to it first:
// the reading thread, or the window's own where that thread has not had a core yet. The other
// waits for it or finds it done; fontconfig by itself would read it a second time rather than
// wait.
struct FontConfigurationRead
{
    int (*init)() = nullptr;
    std::once_flag once;
    std::future<void> thread;

    void run() { std::call_once(once, init); }
};

FontConfigurationRead &fontConfigurationRead()
{
    static FontConfigurationRead read;
    return read;
}

} // namespace
#endif

void startReadingFontConfiguration()
{
#ifdef Q_OS_UNIX
    FontConfigurationRead &read = fontConfigurationRead();
    // Fontconfig comes into the process with Qt's GUI library, where Qt uses it: its FcInit is
    // found there, and the build needs nothing of fontconfig's own.
    read.init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!read.init)
        return;
    // The application object takes the environment's locale as it starts; taken here first, the
    // locale does not change under the reading thread, which reads numbers with it.
    std::setlocale(LC_ALL, "");
    // Fontconfig keeps the configuration for the whole process; Qt's font database then finds
    // it ready.
    read.thread = std::async(std::launch::async, [&read] { read.run(); });
#endif
}

void addTahomaStandIn()
{
#ifdef Q_OS_UNIX
    if (fontConfigurationRead().init)
        fontConfigurationRead().run();
#endif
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
