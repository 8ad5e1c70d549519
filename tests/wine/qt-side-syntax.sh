#!/bin/sh
# Compiles the Qt side of the Windows build with MinGW-w64 for syntax and warnings only: Debian has
# no Qt for MinGW, so its Linux Qt headers stand in (they pick the Windows paths from the compiler's
# own target macros). Linking is left to a real Windows build.
#   qt-side-syntax.sh <repository root> <Qt header folder> FILE[:DEFINE,...]...
set -u
root=$1 qt=$2
shift 2
[ $# -gt 0 ] || { echo "qt-side-syntax: no files to compile" >&2; exit 1; }
compiler=$(command -v x86_64-w64-mingw32-g++-win32 || command -v x86_64-w64-mingw32-g++) || {
    echo "qt-side-syntax: no MinGW-w64 C++ compiler" >&2
    exit 1
}
flags="-std=c++17 -Wall -Wextra -Werror -Wno-attributes -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX
 -I$root/platform -I$root/suite -I$root/launcher -I$root/launcher/home -I$root/launcher/recent -I$root/launcher/launch
 -I$root/docshell/ui -I$root/docshell/engine
 -I$root/companion -I$root/export -I$root/settings -I$root/printcenter -I$root/ui
 -I$qt -I$qt/QtCore -I$qt/QtGui -I$qt/QtWidgets -I$qt/QtPrintSupport -I$qt/QtNetwork -I$qt/QtConcurrent"

# Parsing Qt's headers is most of each file's time, so they are parsed once into a precompiled
# header: every Qt header that the files' folders include. A file whose defines make the
# precompiled header unusable falls back to the headers themselves, as GCC does by itself.
pch_dir=$(mktemp -d)
trap 'rm -rf "$pch_dir"' EXIT
for entry in "$@"; do dirname "${entry%%:*}"; done | sort -u | while read -r dir; do
    grep -ho '^#include <Q[A-Za-z]*>' "$dir"/*.h "$dir"/*.cpp 2>/dev/null
done | sort -u > "$pch_dir/qt_headers.h"
include_pch=""
# shellcheck disable=SC2086
if "$compiler" $flags -x c++-header "$pch_dir/qt_headers.h" -o "$pch_dir/qt_headers.h.gch"; then
    include_pch="-include $pch_dir/qt_headers.h"
else
    echo "qt-side-syntax: the precompiled Qt headers failed; compiling without them" >&2
fi

failed=0
for entry in "$@"; do
    file=${entry%%:*}
    defines=""
    [ "$file" != "$entry" ] && defines=$(echo "${entry#*:}" | tr ',' '\n' | sed 's/^/-D/' | tr '\n' ' ')
    [ -f "$file" ] || { echo "qt-side-syntax: $file is missing" >&2; failed=1; continue; }
    # shellcheck disable=SC2086
    if ! "$compiler" $flags -fsyntax-only $include_pch $defines "$file"; then
        echo "qt-side-syntax: FAILED $file" >&2
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "qt-side-syntax: $# files compile for Windows"
exit $failed
