#!/bin/sh
# Builds every program of the suite (launcher, editions, Export, Print Center, Settings) and
# starts the launcher.
#   run-launcher.sh                      on the current display (under Xvfb when there is none)
#   run-launcher.sh --screenshot FILE    under a private Xvfb: saves the home window to FILE and exits
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRIN_BUILD_DIR:-$root/build}
shot=""
if [ "${1:-}" = "--screenshot" ]; then
    shot=$(realpath -m "${2:?usage: run-launcher.sh --screenshot FILE.png}")
fi

"$root/scripts/install-deps.sh" run
# shellcheck source=lib/generator.sh
. "$root/scripts/lib/generator.sh"
# shellcheck disable=SC2046
cmake $(cmake_generator "$build") -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target tavrin-programs screen-grab

launcher="$build/bin/tavrin-meridel"
if [ -z "$shot" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$launcher"
fi
if [ -z "$shot" ]; then
    echo "run-launcher: no display; starting under Xvfb with a screenshot in $build/launcher.png"
    shot=$build/launcher.png
fi
exec "$root/tests/support/with-xvfb.sh" "$root/scripts/screenshot-launcher.sh" "$launcher" "$build/bin/screen-grab" "$shot"
