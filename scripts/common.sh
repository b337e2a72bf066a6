# shellcheck shell=bash
# Sourced by the build and test scripts (through scripts/setup) and by the Windows packaging
# scripts: what more than one of them needs.

# Prints how many jobs a build or a test run takes: the machine's cores, at most two.
varnok_jobs() {
    local cores
    cores=$(nproc)
    echo $((cores > 2 ? 2 : cores))
}

# Prints the folder that keeps what is built once and reused (the Windows Qt, the Wine prefix).
varnok_cache_dir() {
    echo "${VARNOK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varnok}"
}
