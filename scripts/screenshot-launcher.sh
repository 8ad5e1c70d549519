#!/bin/sh
# screenshot-launcher.sh LAUNCHER GRABBER FILE: on $DISPLAY, starts the launcher, waits for its
# home window, saves the screen to FILE and stops the launcher.
set -u
launcher=$1 grabber=$2 file=$3
QT_QPA_PLATFORM=xcb "$launcher" &
pid=$!
i=0
until xdotool search --onlyvisible --name '^TAVRIN Meridel 1\.0$' >/dev/null 2>&1; do
    i=$((i + 1))
    if [ $i -gt 300 ] || ! kill -0 $pid 2>/dev/null; then
        echo "screenshot: the home window did not appear" >&2
        kill $pid 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
sleep 1 # let it paint
"$grabber" "$file"
rc=$?
kill $pid 2>/dev/null
wait $pid 2>/dev/null
[ $rc -eq 0 ] && echo "screenshot: $file"
exit $rc
