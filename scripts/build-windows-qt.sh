#!/bin/sh
# Builds Qt for 64-bit Windows (qtbase 6.4.2, the version Debian 12 ships) with MinGW-w64 from
# Debian's own source package, and installs it into $TAVRIN_WIN_QT (default
# /var/cache/tavrin/qt-6.4.2-mingw). A stamp file there records the configure options; when it
# matches, the script does nothing. On this 2-core machine the first build takes most of an hour.
#   build-windows-qt.sh            build if needed, print the install folder on the last line
#   build-windows-qt.sh --check    only say whether that Qt is built (exit 0) or not (exit 1)
#   TAVRIN_WIN_QT_WORK=<dir>       where the source is unpacked and built (default /var/cache/tavrin/qt-win-work)
set -eu

qt_version=6.4.2
prefix=${TAVRIN_WIN_QT:-/var/cache/tavrin/qt-$qt_version-mingw}
work=${TAVRIN_WIN_QT_WORK:-/var/cache/tavrin/qt-win-work}
jobs=${TAVRIN_WIN_QT_JOBS:-2}
# Niced below the usual builds (10) of these shared machines, so that they stay usable.
niceness=${TAVRIN_WIN_QT_NICE:-15}
triplet=x86_64-w64-mingw32

# Everything the suite's Windows build uses: Core, Gui, Widgets, PrintSupport, Xml, Concurrent,
# Network (the editions' local sockets), and Test for the unit tests built for Windows. Left out:
# what it does not use (SQL, TLS, HTTP, D-Bus, OpenGL, Vulkan, JPEG, and the Direct2D platform
# plugin, which would compile the whole Windows platform plugin a second time). Debian's source
# leaves out wintab.h, so the tablet support of the Windows platform plugin is off.
configure_options="-xplatform win32-g++ -qt-host-path /usr -release -opengl no
-nomake tests -nomake examples -no-fontconfig -no-feature-tabletevent
-no-dbus -no-feature-sql -no-feature-vulkan
-no-feature-ssl -no-feature-http -no-feature-networkdiskcache -no-feature-tuiotouch
-no-feature-direct2d -no-libjpeg
-qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre"
configure_options=$(echo $configure_options)
stamp_text="qtbase $qt_version $configure_options"
stamp="$prefix/tavrin-qt-build.stamp"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ] \
        && [ -f "$prefix/bin/Qt6Widgets.dll" ] && [ -f "$prefix/plugins/platforms/qwindows.dll" ]; then
    echo "build-windows-qt: Qt $qt_version for Windows is already in $prefix"
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --check ]; then
    echo "build-windows-qt: Qt $qt_version for Windows is not built in $prefix (or with other options)"
    exit 1
fi

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

wait_for_apt() {
    # Another installation may still be running on this machine; apt would fail on its lock.
    while pgrep -x apt-get >/dev/null 2>&1 || pgrep -x dpkg >/dev/null 2>&1 || pgrep -x apt >/dev/null 2>&1; do
        sleep 10
    done
}

need=""
for p in dpkg-dev cmake ninja-build qt6-base-dev qt6-base-dev-tools \
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64; do
    case "$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)" in
        ii*) ;;
        *) need="$need $p" ;;
    esac
done
if [ -n "$need" ]; then
    echo "build-windows-qt: installing$need"
    wait_for_apt
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $need >/dev/null
fi

# The source comes from the same Debian archive as the binary packages: add a deb-src entry
# for it if there is none.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "build-windows-qt: adding a deb-src entry for the Debian archive"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        # deb822: the same stanzas, with deb-src as their type.
        sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            | $SUDO tee /etc/apt/sources.list.d/tavrin-debian-src.sources >/dev/null
    else
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            | $SUDO tee /etc/apt/sources.list.d/tavrin-debian-src.list >/dev/null
    fi
    wait_for_apt
    $SUDO apt-get update -qq
fi

mkdir -p "$work"
cd "$work"
# One build at a time: a second run waits for the first and then finds its result.
exec 9>"$work/.lock"
if ! flock -n 9; then
    echo "build-windows-qt: another build of Qt for Windows is running; waiting for it"
    flock 9
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$stamp_text" ]; then
        echo "$prefix"
        exit 0
    fi
fi
src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
if [ -z "$src" ]; then
    echo "build-windows-qt: fetching the source of qt6-base"
    apt-get source -qq qt6-base >/dev/null
    src=$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
    [ -n "$src" ] || { echo "build-windows-qt: the qt6-base source is not version $qt_version" >&2; exit 1; }
fi
src=$(cd "$src" && pwd)
# Qt 6.4's Gui compiles its DirectWrite font engine and font database only with Direct2D, but the
# Windows print engine and platform plugin call into them without it, and then fail to link. Guard
# those calls as Gui guards its own (once: a rewritten file would be compiled again).
guard_direct2d() { # file feature
    if grep -q "^#if QT_CONFIG($2)\$" "$1"; then
        sed -i "s/^#if QT_CONFIG($2)\$/#if QT_CONFIG($2) \&\& QT_CONFIG(direct2d)/" "$1"
    fi
}
guard_direct2d "$src/src/printsupport/platform/windows/qprintengine_win.cpp" directwrite
guard_direct2d "$src/src/plugins/platforms/windows/qwindowsintegration.cpp" directwrite3
# Its TLS backend plugins do not compile without TLS (left out here): build them only with it.
plugins_list="$src/src/plugins/CMakeLists.txt"
if ! grep -q 'if(QT_FEATURE_ssl)' "$plugins_list"; then
    sed -i 's/^    add_subdirectory(tls)$/    if(QT_FEATURE_ssl)\n        add_subdirectory(tls)\n    endif()/' "$plugins_list"
fi

toolchain="$work/mingw-posix-toolchain.cmake"
cat > "$toolchain" <<EOF
# Written by build-windows-qt.sh. Qt 6 needs the posix thread model of MinGW-w64 (std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER /usr/bin/$triplet-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/$triplet-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/$triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

build="$work/build"
# A build whose options differ from this script's starts afresh; one with the same options
# goes on from where it stopped.
if [ ! -f "$build/tavrin-configure.txt" ] || [ "$(cat "$build/tavrin-configure.txt")" != "$stamp_text" ]; then
    rm -rf "$build"
    mkdir -p "$build"
    cd "$build"
    echo "build-windows-qt: configuring: $configure_options"
    # shellcheck disable=SC2086
    "$src/configure" $configure_options -prefix "$prefix" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo
    echo "$stamp_text" > tavrin-configure.txt
fi
cd "$build"
start=$(date +%s)
echo "build-windows-qt: building with $jobs jobs (nice $niceness)"
nice -n "$niceness" cmake --build . --parallel "$jobs"
echo "build-windows-qt: built in $(( $(date +%s) - start )) s"
rm -f "$stamp"
cmake --install . >/dev/null
echo "$stamp_text" > "$stamp"
echo "build-windows-qt: installed into $prefix"
echo "$prefix"
