#!/usr/bin/env bash
# Start-up and peak memory of the tool's window beside a bare Qt window with one button.
# Each program quits after its window's first paint; they run alternately, RUNS times each,
# on the offscreen platform and, where xvfb-run exists, on X under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (BUILD_DIR built with VARNOK_BUILD_BENCH=ON)
set -euo pipefail
if [ "${1:-}" = "--inner" ]; then
    build="$2" runs="$3" platform="$4"
else
    build="$(cd "${1:-build/ci}" && pwd)" runs="${2:-15}" platform=""
fi
dir="$build/bench/window"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints "<wall ms> <peak KB>" for one start of the program.
measure() {
    local out start end
    out="$(mktemp)"
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$out" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(tail -n1 "$out")" | awk '{ printf "%.1f %d\n", $1 / 1000, $2 }'
    rm -f "$out"
}

compare() {
    local platform="$1" work
    work="$(mktemp -d)"
    # One start of each first, so that both find the libraries and fonts in the page cache.
    "$dir/varnok_startup_window" >/dev/null 2>&1
    "$dir/varnok_startup_bare" >/dev/null 2>&1
    for _ in $(seq "$runs"); do
        measure "$dir/varnok_startup_window" >>"$work/window"
        measure "$dir/varnok_startup_bare" >>"$work/bare"
    done
    local wt wm bt bm
    wt=$(cut -d' ' -f1 "$work/window" | median)
    wm=$(cut -d' ' -f2 "$work/window" | median)
    bt=$(cut -d' ' -f1 "$work/bare" | median)
    bm=$(cut -d' ' -f2 "$work/bare" | median)
    printf '%-10s runs %-3s window %7.1f ms %8d KB | bare %7.1f ms %8d KB | ratio time %.2f memory %.2f\n' \
        "$platform" "$runs" "$wt" "$wm" "$bt" "$bm" \
        "$(awk "BEGIN { print $wt / $bt }")" "$(awk "BEGIN { print $wm / $bm }")"
    rm -rf "$work"
}

if [ -n "$platform" ]; then
    compare "$platform"
    exit
fi

echo "median wall time to the first paint and peak resident memory (goal: ratios at most 1.20)"
QT_QPA_PLATFORM=offscreen compare offscreen
if command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        bash "$0" --inner "$build" "$runs" xcb-xvfb
fi
