#!/bin/sh
# How the suite's test runs report: a project with the suite's own test rules, configured and run
# here. A skip in initTestCase must show as skipped; a tier of set-up steps only has no tests.
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
mkdir -p "$work/src"
cat > "$work/src/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(reporting NONE)
enable_testing()
include($root/cmake/TestSkips.cmake)
add_test(NAME skipped_early COMMAND sh -c "echo 'SKIP   : TestProbe::initTestCase() no fixture here'; echo 'Totals: 0 passed, 0 failed, 1 skipped'")
set_tests_properties(skipped_early PROPERTIES LABELS unit SKIP_REGULAR_EXPRESSION "\${TAVRIN_SKIPPED_TEST_PATTERN}")
add_test(NAME skipped_one COMMAND sh -c "echo 'PASS   : TestProbe::initTestCase()'; echo 'SKIP   : TestProbe::one() not here'; echo 'PASS   : TestProbe::two()'")
set_tests_properties(skipped_one PROPERTIES LABELS unit SKIP_REGULAR_EXPRESSION "\${TAVRIN_SKIPPED_TEST_PATTERN}")
add_test(NAME set_up COMMAND true)
set_tests_properties(set_up PROPERTIES LABELS "wine;fixture" FIXTURES_SETUP things)
CMAKE
cmake -S "$work/src" -B "$work/build" >/dev/null || { echo "reporting: the probe project does not configure"; exit 1; }

out=$(ctest --test-dir "$work/build" -R '^skipped_early$' 2>&1)
case $out in
    *"Not Run (Disabled)"*|*"***Skipped"*) ;;
    *) echo "reporting: a skip in initTestCase was not reported as skipped:"; echo "$out"; failed=1 ;;
esac
out=$(ctest --test-dir "$work/build" -R '^skipped_one$' 2>&1)
case $out in
    *"Passed"*) ;;
    *) echo "reporting: one skipped test function hid the others' pass:"; echo "$out"; failed=1 ;;
esac

# shellcheck source=../../../scripts/lib/check-tiers.sh
. "$root/scripts/lib/check-tiers.sh"
if check_tiers "$work/build" wine >/dev/null 2>&1; then
    echo "reporting: a tier of set-up steps alone was counted as having tests"
    failed=1
fi
if ! check_tiers "$work/build" unit >/dev/null 2>&1; then
    echo "reporting: a tier with tests was reported empty"
    failed=1
fi
[ $failed -eq 0 ] && echo "reporting: skips and empty tiers are reported as they are"
exit $failed
