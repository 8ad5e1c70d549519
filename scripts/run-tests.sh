#!/bin/sh
# Installs what the tests need, builds the suite twice (plain, and with AddressSanitizer +
# UndefinedBehaviorSanitizer), runs every test tier, then runs the README's run command in
# screenshot mode and checks the picture. The plain build's CTest summary comes before that check.
# Last comes the windows tier, when Qt for Windows is already built on this machine.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
all_tiers="unit x11 engine wayland wine"

"$root/scripts/install-deps.sh" test || exit 1

# shellcheck source=lib/check-tiers.sh
. "$root/scripts/lib/check-tiers.sh"
# shellcheck source=lib/generator.sh
. "$root/scripts/lib/generator.sh"

# Both builds batch each library's files into a few compilations (CMake's unity build), and both
# keep only line tables as debug information, enough for a backtrace and for the
# sanitizers' reports. On two cores that took the plain build from about 590 s to about 490 s.
status=0
asan=$root/build-asan
# shellcheck disable=SC2046
cmake $(cmake_generator "$asan") -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1" -DTAVRIN_SANITIZE=ON -DTAVRIN_BUILD_BENCH=OFF \
    -DCMAKE_UNITY_BUILD=ON "-DTAVRIN_TEST_TIERS=unit;x11" >/dev/null || exit 1
cmake --build "$asan" -j"$jobs" || exit 1
check_tiers "$asan" unit x11 || status=1
echo "== sanitizer build: unit and x11 tiers =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan" -L 'unit|x11' -j"$jobs" --no-tests=error --output-on-failure || status=1

# The tiers are named every time, so that a build folder configured with fewer keeps none out.
plain=$root/build
# shellcheck disable=SC2046
cmake $(cmake_generator "$plain") -S "$root" -B "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DCMAKE_UNITY_BUILD=ON "-DTAVRIN_TEST_TIERS=unit;x11;engine;wayland;wine" >/dev/null || exit 1
cmake --build "$plain" -j"$jobs" || exit 1
# shellcheck disable=SC2086
check_tiers "$plain" $all_tiers || status=1
echo "== all tiers =="
ctest --test-dir "$plain" -j"$jobs" --no-tests=error --output-on-failure || status=1

echo "== the run command's screenshot =="
shot=$plain/run-command-home.png
rm -f "$shot"
if TAVRIN_BUILD_DIR=$plain sh "$root/scripts/run-launcher.sh" --screenshot "$shot" &&
    "$plain/bin/home-shot-check" "$shot"; then
    :
else
    echo "run-tests: the run command's screenshot failed its check ($shot)" >&2
    status=1
fi

# The windows tier runs whenever Qt for Windows is already built here. Building it takes most of
# an hour, which this command does not spend: scripts/run-windows-tests.sh builds it on its
# first run. A tier that did not run is said so, never counted as passed.
echo "== windows tier =="
if sh "$root/scripts/build-windows-qt.sh" --check >/dev/null 2>&1; then
    TAVRIN_BUILD_DIR=$plain sh "$root/scripts/run-windows-tests.sh" || status=1
else
    echo "windows tier: not run (Qt for Windows is not built on this machine; sh scripts/run-windows-tests.sh builds it first)"
fi
exit $status
