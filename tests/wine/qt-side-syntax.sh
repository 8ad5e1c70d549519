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
failed=0
for entry in "$@"; do
    file=${entry%%:*}
    defines=""
    [ "$file" != "$entry" ] && defines=$(echo "${entry#*:}" | tr ',' '\n' | sed 's/^/-D/' | tr '\n' ' ')
    [ -f "$file" ] || { echo "qt-side-syntax: $file is missing" >&2; failed=1; continue; }
    # shellcheck disable=SC2086
    if ! "$compiler" -std=c++17 -fsyntax-only -Wall -Wextra -Werror -Wno-attributes \
        -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX $defines \
        -I"$root/platform" -I"$root/suite" -I"$root/launcher" -I"$root/launcher/home" -I"$root/launcher/recent" -I"$root/launcher/launch" \
        -I"$root/docshell/ui" -I"$root/docshell/engine" \
        -I"$root/companion" -I"$root/export" -I"$root/settings" -I"$root/printcenter" -I"$root/ui" \
        -I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -I"$qt/QtWidgets" -I"$qt/QtPrintSupport" -I"$qt/QtNetwork" \
        -I"$qt/QtConcurrent" "$file"; then
        echo "qt-side-syntax: FAILED $file" >&2
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "qt-side-syntax: $# files compile for Windows"
exit $failed
