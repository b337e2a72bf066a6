#!/usr/bin/env bash
# Start-up to the first paint and peak memory of the tool's window beside a bare Qt window with
# one button, built the same way. Each program quits after its window's first paint; the two run
# alternately, RUNS times each. First where the users are: on X (under Xvfb) and, where the
# Windows build holds these programs and Wine is installed, the Windows build under Wine; then,
# as a secondary line, on the offscreen platform of the tests.
# Under Wine the time includes Wine's start of each program, alike for both (its server and
# desktop are started once before), and the memory is the peak of the Wine process that runs the
# program, Wine's own code included; its server and desktop are not counted.
# Usage: bench/startup.sh [BUILD_DIR [RUNS [WINDOWS_BUILD_DIR]]]
#   BUILD_DIR (build/ci) and WINDOWS_BUILD_DIR (build/windows, made by scripts/windows) with the
#   two programs built: cmake --build DIR --target varnok_startup_window varnok_startup_bare
set -euo pipefail
source="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--inner" ]; then
    dir="$2" runs="$3" platform="$4"
else
    build="$(cd "${1:-build/ci}" && pwd)" runs="${2:-41}"
    windows="${3:-$(dirname "$build")/windows}"
    dir="$build/bench/window"
fi

# Prints the quartile Q (0.25, 0.5, 0.75) of the numbers read, one a line.
quartile() {
    sort -n | awk -v q="$1" '{ v[NR] = $1 }
        END { x = 1 + (NR - 1) * q; i = int(x); print (i < NR) ? v[i] + (x - i) * (v[i + 1] - v[i]) : v[i] }'
}

# Prints "<wall ms> <peak KB>" for one start of the program: measure COMMAND...
measure() {
    local out start end
    out="$(mktemp)"
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$out" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $(tail -n1 "$out")" | awk '{ printf "%.1f %d\n", $1 / 1000, $2 }'
    rm -f "$out"
}

# compare PLATFORM FOLDER SUFFIX [RUNNER...]: the two programs in FOLDER, their names ending in
# SUFFIX, started through RUNNER.
compare() {
    local platform="$1" window="$2/varnok_startup_window$3" bare="$2/varnok_startup_bare$3" work
    shift 3
    work="$(mktemp -d)"
    # One start of each first, so that both find the libraries and fonts in the page cache.
    measure "$@" "$window" >/dev/null
    measure "$@" "$bare" >/dev/null
    for _ in $(seq "$runs"); do
        measure "$@" "$window" >>"$work/window"
        measure "$@" "$bare" >>"$work/bare"
    done
    local wt wm bt bm
    wt=$(cut -d' ' -f1 "$work/window" | quartile 0.5)
    wm=$(cut -d' ' -f2 "$work/window" | quartile 0.5)
    bt=$(cut -d' ' -f1 "$work/bare" | quartile 0.5)
    bm=$(cut -d' ' -f2 "$work/bare" | quartile 0.5)
    printf '%-9s %3s starts | window %6.1f ms (%.1f-%.1f) %6d KB | bare %6.1f ms (%.1f-%.1f) %6d KB | ratio time %.2f memory %.2f\n' \
        "$platform" "$runs" \
        "$wt" "$(cut -d' ' -f1 "$work/window" | quartile 0.25)" \
        "$(cut -d' ' -f1 "$work/window" | quartile 0.75)" "$wm" \
        "$bt" "$(cut -d' ' -f1 "$work/bare" | quartile 0.25)" \
        "$(cut -d' ' -f1 "$work/bare" | quartile 0.75)" "$bm" \
        "$(awk "BEGIN { print $wt / $bt }")" "$(awk "BEGIN { print $wm / $bm }")"
    rm -rf "$work"
}

if [ -n "${platform:-}" ]; then
    compare "$platform" "$dir" ""
    exit
fi

echo "median wall time to the first paint (quartiles) and peak resident memory; goal: ratios at most 1.20"
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        bash "$0" --inner "$dir" "$runs" X
fi
windir="$windows/bench/window"
if [ -f "$windir/varnok_startup_window.exe" ] && command -v wine >/dev/null; then
    (
        # A prefix of its own, in the users' Chinese setting, so that a test run under Wine at
        # the same time shares neither its server nor its desktop.
        source "$source/packaging/windows/wine.sh"
        locale="$(wine_locale)"
        VARNOK_WINEPREFIX="${VARNOK_WINEPREFIX:-$(varnok_cache_dir)/wine-bench-${locale%%.*}}"
        start_virtual_display
        trap stop_virtual_display EXIT
        wine_prefix_ready
        WINEPATH="$(cat "$windir/wine-path")"
        export WINEPATH
        compare Wine "$windir" .exe wine
    )
fi
QT_QPA_PLATFORM=offscreen compare offscreen "$dir" ""
