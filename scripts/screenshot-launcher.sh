#!/bin/sh
# screenshot-launcher.sh LAUNCHER GRABBER FILE: on $DISPLAY, starts the launcher, lets the grabber
# wait for its home window to appear and paint, saves that window to FILE and stops the launcher.
set -u
launcher=$1 grabber=$2 file=$3
QT_QPA_PLATFORM=xcb "$launcher" &
pid=$!
QT_QPA_PLATFORM=xcb "$grabber" --window 'TAVRIN Meridel 1.0' --pid $pid --timeout 60 "$file"
rc=$?
kill $pid 2>/dev/null
wait $pid 2>/dev/null
[ $rc -eq 0 ] && echo "screenshot: $file"
exit $rc
