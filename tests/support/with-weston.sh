#!/bin/sh
# Runs a command in a private headless Wayland session (weston's headless backend), then stops it.
#   with-weston.sh command [args...]
# The command sees WAYLAND_DISPLAY and its own XDG_RUNTIME_DIR, and no X display.
set -u
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-wayland.XXXXXX")
chmod 700 "$runtime"
socket=tavrin-wayland-$$
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY XDG_SESSION_TYPE
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The compositor is ready once its socket is there.
i=0
until [ -S "$runtime/$socket" ]; do
    i=$((i + 1))
    if [ $i -gt 400 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "with-weston: weston did not start" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    sleep 0.05
done
# A full path, so that programs whose XDG_RUNTIME_DIR differs (a test's private home) still find it.
export WAYLAND_DISPLAY="$runtime/$socket"

"$@"
rc=$?
exit $rc
