#!/bin/sh
# Installs what the tests need, builds the suite twice (plain, and with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test tier. The plain build's CTest summary comes last.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh" test || exit 1

status=0
asan=$root/build-asan
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON -DTAVRIN_BUILD_BENCH=OFF \
    "-DTAVRIN_TEST_TIERS=unit;x11" >/dev/null || exit 1
cmake --build "$asan" -j"$jobs" || exit 1
echo "== sanitizer build: unit and x11 tiers =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$asan" -L 'unit|x11' -j"$jobs" --output-on-failure || status=1

plain=$root/build
cmake -S "$root" -B "$plain" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$plain" -j"$jobs" || exit 1
echo "== all tiers =="
ctest --test-dir "$plain" -j"$jobs" --output-on-failure || status=1
exit $status
