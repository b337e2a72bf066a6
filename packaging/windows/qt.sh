# Sourced by scripts/windows: the Windows Qt that the project is cross-built against.
# It is built once from Debian's own Qt source (the version the Linux build uses, with Debian's
# patches) into a cache folder named for that version, the MinGW compiler and the feature set,
# so that a change to any of them builds a new one and later runs reuse it.

windows_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$windows_dir/../../scripts/common.sh"
mingw_toolchain="$windows_dir/mingw-w64-x86_64.cmake"

# The version of Debian's Qt, e.g. 6.4.2+dfsg-10: host tools (moc, rcc, uic) and the target
# libraries must be the same.
qt_debian_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev
}

# Only what the tool and its tests use: Core, Gui, Widgets, Test, the windows platform plugin
# and the windowsvista style. OpenGL goes through INPUT_opengl, since FEATURE_opengl alone
# leaves dynamic OpenGL on; Direct2D and DirectWrite 3 go together, or the platform plugin does
# not link. Tablets go too: Debian's source has no wintab headers.
qt_features=(
    -DINPUT_opengl=no
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_mimetype_database=OFF
)
# Built as Debian builds its own Qt: no MIME database compiled in (the tool asks no file its
# type), and every module at -O2, where Qt's own release build takes Core and Gui to -O3 at a
# good deal more compile time. Part of the cache key, like the features.
qt_optimization=(
    -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
    "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
)
# Qt 6.8's font database declares its DirectWrite font-file loader with DirectWrite but defines
# it only with Direct2D as well, so without Direct2D it does not compile (and with DirectWrite off
# its GDI part does not either). An empty definition mends it: without Direct2D no DirectWrite
# code is built at all, as in 6.4. The mend is part of the cache key.
qt_source_mends=()
if dpkg --compare-versions "$(qt_debian_version)" ge 6.8; then
    qt_source_mends+=(empty-font-file-loader)
fi

# What makes the DLLs the same bytes whichever folder and day they are built in: no build
# folder in them, and no link time stamp in their PE headers. Part of the cache key, so a
# change here builds a new Qt.
qt_reproducible_flags=(
    "-ffile-prefix-map=<work>=qt"
    -Wl,--no-insert-timestamp
)

# Prints the cache folder of the Windows Qt for this machine's Qt, compiler and feature set.
windows_qt_prefix() {
    local cache
    cache="$(varnok_cache_dir)"
    local compiler key
    compiler="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
    key="$(printf '%s\n' "${qt_features[@]}" "${qt_optimization[@]}" "${qt_reproducible_flags[@]}" "${qt_source_mends[@]}" \
        "$compiler" |
        sha256sum | cut -c1-12)"
    echo "$cache/qt-$(qt_debian_version)-mingw-$compiler-$key" | tr '~:' '__'
}

# Builds the Windows Qt into $1 unless it is there already. A build that stops half-way leaves
# no prefix behind: it installs into a temporary folder that is renamed at the end.
build_windows_qt() {
    local prefix="$1"
    [ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] && return 0

    local version work
    version="$(qt_debian_version)"
    work="$(mktemp -d "${TMPDIR:-/tmp}/varnok-qt.XXXXXX")"
    echo "== building Qt $version for Windows into $prefix (once; about half an hour on 2 cores)"

    # Debian's source package, fetched through a private source list and no cache file, so that
    # the machine's apt configuration stays as it is and an install running beside it is not
    # disturbed.
    local apt="$work/apt"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -f "$sources" ] || continue
        sed 's/^Types:.*$/Types: deb-src/' "$sources" >"$apt/sources.list.d/$(basename "$sources")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    else
        : >"$apt/sources.list"
    fi
    local apt_options=(-o "Dir::Etc::SourceParts=$apt/sources.list.d"
                       -o "Dir::Etc::SourceList=$apt/sources.list"
                       -o "Dir::State::Lists=$apt/lists"
                       -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
                       -o "APT::Sandbox::User=root")
    (cd "$work" &&
        apt-get "${apt_options[@]}" update -qq &&
        apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$version" &&
        dpkg-source -x --no-check ./*.dsc src >/dev/null)
    if [ "${#qt_source_mends[@]}" -gt 0 ]; then
        local base="$work/src/src/gui/text/windows/qwindowsfontdatabasebase.cpp"
        perl -0pi -e 's/(\n\};\n+)(#endif \/\/ directwrite && direct2d\n)/$1#elif QT_CONFIG(directwrite)\nclass QCustomFontFileLoader {};\n$2/' "$base"
        grep -q '^class QCustomFontFileLoader {};$' "$base" ||
            { echo "qt.sh: the font-file loader mend no longer fits $base" >&2; return 1; }
    fi

    # rcc stamps the resources it embeds with this time instead of the files' own: Qt's own
    # release date, given to Qt's configure and build only. What is built after Qt in the same
    # shell keeps the commit's time.
    local qt_epoch
    qt_epoch="$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)"
    local prefix_map="-ffile-prefix-map=$work=qt"
    local link_flags="-Wl,--no-insert-timestamp"
    SOURCE_DATE_EPOCH="$qt_epoch" cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$mingw_toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DCMAKE_INSTALL_PREFIX="$prefix.partial" \
        -DCMAKE_C_FLAGS="$prefix_map" \
        -DCMAKE_CXX_FLAGS="-Wno-attributes $prefix_map" \
        -DCMAKE_SHARED_LINKER_FLAGS="$link_flags" -DCMAKE_MODULE_LINKER_FLAGS="$link_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$link_flags" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        "${qt_features[@]}" "${qt_optimization[@]}" >"$work/configure.log"
    SOURCE_DATE_EPOCH="$qt_epoch" cmake --build "$work/build" --parallel "${VARNOK_JOBS:-2}" -- -k 0 >"$work/build.log" ||
        { tail -n 60 "$work/build.log"; echo "Qt build failed; its log: $work/build.log"; return 1; }
    rm -rf "$prefix.partial"
    cmake --install "$work/build" >/dev/null
    # Qt's Chinese texts: Debian's translations of the same Qt, where a Qt keeps them.
    mkdir -p "$prefix.partial/translations"
    cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$prefix.partial/translations/"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
}
