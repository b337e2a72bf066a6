# Sourced by the scripts that run the project's Windows programs under Wine: a Wine prefix of
# the project's own, and a virtual X display for it.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

# The setting that the Windows leg runs in: the users' own, a Chinese Windows. Wine takes the
# locale, and with it the ANSI and OEM code page (936) and the date and time formats, from the
# Unix locale it starts in. VARNOK_WINE_LOCALE=C gives an English one (code page 1252).
wine_locale() {
    echo "${VARNOK_WINE_LOCALE:-zh_CN.UTF-8}"
}

# Makes the prefix ready, one prefix for each setting: Tahoma and the other stand-ins for Windows
# fonts from fonts-wine (whose folder Wine does not search by itself), Chinese linked to Tahoma
# where Tahoma has no glyphs, the faces a Chinese Windows has, and one virtual desktop for every
# program. Without a window manager Wine waits two seconds for each closing window to be
# withdrawn; in a virtual desktop Wine manages the windows itself, and draws their title bars.
# Needs the display (start_virtual_display).
wine_prefix_ready() {
    local cache locale
    cache="$(varnok_cache_dir)"
    locale="$(wine_locale)"
    export WINEPREFIX="${VARNOK_WINEPREFIX:-$cache/wine-${locale%%.*}}"
    export WINEARCH=win64 WINEDEBUG=-all
    export LANG="$locale" LC_ALL="$locale"
    # The setting the tests hold the Windows programs to (zh_CN or C).
    export VARNOK_EXPECT_LOCALE="${locale%%.*}"
    if [ ! -f "$WINEPREFIX/.varnok-ready-4" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        wine_reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
        wine_reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f
        # Title bars use MS Shell Dlg, which stands for Tahoma (bold in the caption); Chinese
        # Windows links Tahoma to Microsoft YaHei for the glyphs Tahoma lacks.
        local face
        for face in Tahoma 'Tahoma Bold' 'MS Shell Dlg'; do
            wine_reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f
        done
        # The faces of a Chinese Windows, by their English and Chinese names: SimSun and NSimSun
        # (the installer's pages and the window's Chinese ask for SimSun) by the Ming face of
        # AR PL UMing, which is drawn like them, and Microsoft YaHei by WenQuanYi Micro Hei.
        # Wine lists a replacement as a face of its own, so programs find it by that name.
        local replacements='HKCU\Software\Wine\Fonts\Replacements'
        for face in SimSun 宋体 NSimSun 新宋体; do
            wine_reg add "$replacements" /v "$face" /d 'AR PL UMing CN' /f
        done
        for face in 'Microsoft YaHei' 'Microsoft YaHei UI' 微软雅黑; do
            wine_reg add "$replacements" /v "$face" /d 'WenQuanYi Micro Hei' /f
        done
        # A Chinese Windows writes the hour unpadded (2026/12/6 9:05); Wine's own Chinese
        # data in Wine 10 pads it, so the prefix holds the formats such a Windows has.
        if [ "$VARNOK_EXPECT_LOCALE" = zh_CN ]; then
            local international='HKCU\Control Panel\International'
            wine_reg add "$international" /v sShortDate /d 'yyyy/M/d' /f
            wine_reg add "$international" /v sShortTime /d 'H:mm' /f
            wine_reg add "$international" /v sTimeFormat /d 'H:mm:ss' /f
        fi
        wineserver -k || true
        touch "$WINEPREFIX/.varnok-ready-4"
    fi
    # Wine's services start with the first program; started here, they hold no one's output.
    wineserver -p
    wineboot >/dev/null 2>&1
}

# Runs Wine's reg with its output dropped.
wine_reg() {
    wine reg "$@" >/dev/null 2>&1
}

# Starts Xvfb on a free display and exports DISPLAY; stop_virtual_display ends it.
start_virtual_display() {
    local n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do
        n=$((n + 1))
    done
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    virtual_display_pid=$!
    export DISPLAY=":$n"
    local tries=0
    until [ -e "/tmp/.X11-unix/X$n" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "Xvfb did not start on :$n" >&2
            return 1
        fi
        sleep 0.1
    done
}

stop_virtual_display() {
    wineserver -k 2>/dev/null || true
    [ -n "${virtual_display_pid:-}" ] && kill "$virtual_display_pid" 2>/dev/null || true
    virtual_display_pid=""
}
