#!/bin/sh
# Builds the Windows installer from a staged installation (the suite's `cmake --install` of a
# Windows build, Qt's DLLs and plugins included).
#   make-installer.sh <staged folder> <launcher .ico> <output setup.exe> [version]
# Writes the install and uninstall file lists beside the output and runs makensis (package nsis).
set -eu
staging=$(cd "$1" && pwd)
icon=$2
out=$3
version=${4:-1.0.0}
here=$(cd "$(dirname "$0")" && pwd)
out_dir=$(cd "$(dirname "$out")" && pwd)
# makensis works from the script's folder: relative paths would land there.
out=$out_dir/$(basename "$out")
icon=$(cd "$(dirname "$icon")" && pwd)/$(basename "$icon")
command -v makensis >/dev/null || { echo "make-installer: makensis is missing (apt-get install nsis)" >&2; exit 1; }
[ -f "$staging/tavrin-meridel.exe" ] || { echo "make-installer: $staging holds no tavrin-meridel.exe" >&2; exit 1; }

files=$out_dir/installer-files.nsh
unfiles=$out_dir/installer-unfiles.nsh
# Windows paths below $INSTDIR for a path relative to the staging folder.
winpath() { printf '%s' "$1" | sed 's|^\./||; s|/|\\|g'; }
# printf, not echo: dash's echo reads the backslashes of Windows paths as escapes.
line() { printf '%s\n' "$1"; }

: >"$files"
: >"$unfiles"
(cd "$staging" && find . -type d | LC_ALL=C sort) | while read -r dir; do
    sub=$(winpath "$dir")
    if [ "$dir" = . ]; then
        line 'SetOutPath "$INSTDIR"' >>"$files"
    else
        line "SetOutPath \"\$INSTDIR\\$sub\"" >>"$files"
    fi
    (cd "$staging/$dir" && find . -maxdepth 1 -type f | LC_ALL=C sort) | while read -r f; do
        name=${f#./}
        line "File \"$staging/${dir#./}/$name\"" | sed 's|//|/|g; s|/\./|/|g' >>"$files"
        if [ "$dir" = . ]; then
            line "Delete \"\$INSTDIR\\$name\"" >>"$unfiles"
        else
            line "Delete \"\$INSTDIR\\$sub\\$name\"" >>"$unfiles"
        fi
    done
done
line 'SetOutPath "$INSTDIR"' >>"$files"
# Folders deepest first; RMDir without /r leaves a folder that still holds something else.
(cd "$staging" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    line "RMDir \"\$INSTDIR\\$(winpath "$dir")\"" >>"$unfiles"
done

makensis -V2 -INPUTCHARSET UTF8 \
    "-DVERSION=$version" "-DICON=$icon" "-DFILE_LIST=$files" "-DUNFILE_LIST=$unfiles" "-DOUTFILE=$out" \
    "$here/tavrin-meridel.nsi"
echo "make-installer: wrote $out ($(du -h "$out" | cut -f1))"
