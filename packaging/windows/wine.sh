# Sourced by the scripts that run the project's Windows programs under Wine: a Wine prefix of
# the project's own, and a virtual X display for it.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

# Makes the prefix ready: Tahoma and the other stand-ins for Windows fonts from fonts-wine (whose
# folder Wine does not search by itself), Chinese linked to Tahoma where Tahoma has no glyphs,
# and one virtual desktop for every program. Without a window manager Wine waits two seconds
# for each closing window to be withdrawn; in a virtual desktop Wine manages the windows itself,
# and draws their title bars. Needs the display (start_virtual_display).
wine_prefix_ready() {
    local cache
    cache="$(varnok_cache_dir)"
    export WINEPREFIX="${VARNOK_WINEPREFIX:-$cache/wine}"
    export WINEARCH=win64 WINEDEBUG=-all
    if [ ! -f "$WINEPREFIX/.varnok-ready-2" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x800 /f \
            >/dev/null 2>&1
        # Title bars use MS Shell Dlg, which stands for Tahoma (bold in the caption).
        local face
        for face in Tahoma 'Tahoma Bold' 'MS Shell Dlg'; do
            wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
                /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f \
                >/dev/null 2>&1
        done
        # The installer's Chinese pages ask for SimSun, which Wine does not have.
        for face in SimSun 宋体; do
            wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
                /v "$face" /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
        done
        wineserver -k || true
        touch "$WINEPREFIX/.varnok-ready-2"
    fi
    # Wine's services start with the first program; started here, they hold no one's output.
    wineserver -p
    wineboot >/dev/null 2>&1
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
