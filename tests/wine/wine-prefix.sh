#!/bin/sh
# Creates the wine tier's private Wine prefix once and reuses it on later runs.
#   wine-prefix.sh <prefix folder>
# The prefix is made again when it is incomplete, or was made by another Wine version or set-up. Runs under
# with-xvfb.sh, since the first start of Wine shows its progress window.
set -eu
prefix=$1
stamp=$prefix/.tavrin-prefix
. "$(dirname "$0")/prefix-env.sh"
version="$(wine --version) home=$HOME"
# Whatever an earlier run that was stopped early left running in the prefix goes first.
sh "$(dirname "$0")/in-prefix.sh" "$prefix" true

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    echo "wine-prefix: reusing $prefix ($version)"
    exit 0
fi

rm -rf "$prefix" "$HOME"
mkdir -p "$prefix" "$HOME"

# The prefix gets a wine server of its own, in the foreground, so that it is ours to stop by pid.
wineserver -f -p &
server=$!
stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
}
trap stop_server EXIT
# Ready once it listens on its socket; a client started before that would spawn a server of its own.
i=0
until ls -l "/proc/$server/fd" 2>/dev/null | grep -q 'socket:'; do
    i=$((i + 1))
    [ $i -gt 200 ] && { echo "wine-prefix: wineserver did not start" >&2; exit 1; }
    sleep 0.05
done

start=$(date +%s)
wine wineboot --init
# Shut the prefix's programs down cleanly so that the registry is written out in full.
wine wineboot --shutdown
wineserver -k
wait "$server" || true
trap - EXIT
echo "$version" >"$stamp"
echo "wine-prefix: created $prefix ($version) in $(($(date +%s) - start)) s"
