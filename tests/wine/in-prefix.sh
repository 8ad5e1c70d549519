#!/bin/sh
# Runs a wine-tier test and afterwards ends every process still using the tier's private prefix.
#   in-prefix.sh <prefix folder> command [args...]
# A test that is stopped early (a time-out) cannot stop its Wine programs itself; they are found
# by the prefix named in their environment and ended by process id.
set -u
prefix=$1
shift

stop_prefix_processes() {
    WINEPREFIX=$prefix WINEDEBUG=-all wineserver -k 2>/dev/null
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        if grep -qzxF "WINEPREFIX=$prefix" "$environ" 2>/dev/null; then
            kill -9 "$pid" 2>/dev/null
        fi
    done
}

"$@"
rc=$?
stop_prefix_processes
exit $rc
