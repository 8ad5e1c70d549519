#!/bin/sh
# take-screens.sh BUILD_DIR OUT_DIR: pictures of the suite's windows at 100 % and 200 % for
# docs/screens: the home window, an edition, each companion, a file dialog and a question box.
# take-screens.sh BUILD_DIR OUT_DIR LANGUAGE...: the home window, Tavrin Write and Settings at
# 100 % in each language given (a tag such as "ar" or "es"), as home-ar-100.png and so on.
# Each picture is taken on a private 1920x1080 Xvfb with a window manager of its own.
set -u
build=$(cd "$1" && pwd) out=$2
shift 2
mkdir -p "$out"
out=$(cd "$out" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shot SCALE NAME TITLE KEYS WINDOW PROGRAM [LANGUAGE]: starts PROGRAM, types KEYS (if any) into
# its window titled WINDOW, waits for the window titled TITLE and saves it as NAME-<percent>.png.
# With LANGUAGE, the suite's settings choose that language before the program starts.
shot() {
    "$here/../tests/support/with-xvfb.sh" sh -c '
    set -u
    build=$1 out=$2 scale=$3 name=$4 title=$5 keys=$6 window=$7 program=$8 language=${9:-}
    grab=$build/bin/screen-grab
    home=$(mktemp -d)
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_RUNTIME_DIR" "$home/Documents" && chmod 700 "$XDG_RUNTIME_DIR"
    if [ -n "$language" ]; then
        settings="$XDG_DATA_HOME/Corvane Systems/TAVRIN Meridel"
        mkdir -p "$settings"
        printf "[General]\nlanguage=%s\n" "$language" >"$settings/suite-settings.ini"
    fi
    cd "$home/Documents" # the file dialog opens here
    export QT_QPA_PLATFORM=xcb TAVRIN_SOFFICE=/nonexistent/soffice
    QT_SCALE_FACTOR=$scale "$build/bin/$program" >/dev/null 2>&1 &
    pid=$!
    if [ -n "$keys" ]; then
        QT_SCALE_FACTOR=1 "$grab" --window "$window" --pid $pid --timeout 60 "$home/ready.png" >/dev/null 2>&1
        id=$(xdotool search --name "^$window\$" | head -n 1)
        xdotool windowactivate --sync "$id" key --clearmodifiers $keys
    fi
    QT_SCALE_FACTOR=1 "$grab" --window "$title" --pid $pid --timeout 60 "$out/$name-$((scale * 100)).png"
    rc=$?
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    rm -rf "$home"
    exit $rc
    ' shot "$build" "$out" "$@" 2>&1 | grep -v XGetWindowProperty
}
if [ $# -gt 0 ]; then
    for language in "$@"; do
        shot 1 "home-$language" "TAVRIN Meridel 1.0" "" "" tavrin-meridel "$language"
        shot 1 "write-$language" "Tavrin Write™" "" "" tavrin-write "$language"
        shot 1 "settings-$language" "TAVRIN Settings" "" "" TavrinSettings "$language"
    done
    exit 0
fi
for scale in 1 2; do
    shot $scale home "TAVRIN Meridel 1.0" "" "" tavrin-meridel
    shot $scale write "Tavrin Write™" "" "" tavrin-write
    shot $scale export "TAVRIN Export" "" "" TavrinExport
    shot $scale print-center "TAVRIN Print Center" "" "" TavrinPrintCenter
    shot $scale settings "TAVRIN Settings" "" "" TavrinSettings
    shot $scale file-dialog "Add Documents" "ctrl+o" "TAVRIN Export" TavrinExport
    shot $scale question-box "Reset Engine Profile" "alt+r" "TAVRIN Settings" TavrinSettings
done
