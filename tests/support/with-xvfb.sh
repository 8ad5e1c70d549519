#!/bin/sh
# Runs a command on a private Xvfb display with a real window manager, then stops both.
#   with-xvfb.sh [--no-wm] [--size WxH] command [args...]
# The display number is chosen by Xvfb itself (-displayfd), so parallel runs never collide.
set -u
wm=1
size=1920x1080
while [ $# -gt 0 ]; do
    case "$1" in
        --no-wm) wm=0; shift ;;
        --size) size=$2; shift 2 ;;
        *) break ;;
    esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-xvfb.XXXXXX")
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "with-xvfb: Xvfb did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

if [ $wm -eq 1 ]; then
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    # The window manager is ready once it announces itself on the root window.
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        i=$((i + 1))
        if [ $i -gt 200 ]; then
            echo "with-xvfb: openbox did not start" >&2
            cat "$work/wm.log" >&2
            exit 1
        fi
        sleep 0.05
    done
fi

"$@"
rc=$?
exit $rc
