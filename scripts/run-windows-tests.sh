#!/bin/sh
# The windows tier: the suite built for 64-bit Windows with Qt for MinGW-w64, its NSIS installer,
# and the installed suite and the unit tests run under Wine.
#   sh scripts/run-windows-tests.sh
# 1. Qt for Windows (scripts/build-windows-qt.sh): built once from Debian's source into
#    /var/cache/tavrin/qt-6.4.2-mingw, then reused (most of an hour the first time on two cores).
# 2. The Linux build (build/, as scripts/run-tests.sh makes it) provides the build-time generators
#    and the checking tools: tavrin-artwork, tavrin-logo-gen, screen-grab, home-shot-check.
# 3. The Windows build (build-win/): every program as .exe with its version resource and icon,
#    the unit tests, and build-win/TAVRIN-Meridel-1.0.0-setup.exe.
# 4. In a fresh copy of a private Wine prefix, under a private Xvfb with openbox: silent install,
#    Start menu, file associations, the engine's registry value, the launcher's home window
#    (home-shot-check), Tavrin Write's window, TavrinExport --help and a usage error, the
#    translations beside the programs and the suite in Spanish on a Spanish desktop, the
#    uninstaller's registry entry, silent uninstall keeping the data folder
#    (tests/windows/installed-suite.sh).
# 5. The unit tier built for Windows, under Wine with QT_QPA_PLATFORM=offscreen, less the tests
#    named in tests/windows/unit-excluded.txt (each with its reason).
# Ends with "windows tier: N passed, M failed" and exits 1 when anything failed or did not run.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
host=${TAVRIN_BUILD_DIR:-$root/build}
win=${TAVRIN_WINDOWS_BUILD_DIR:-$root/build-win}
results=$win/windows-tier
wine_dir=$win/wine
passed=0
failed=0
tier_start=$(date +%s)

summary() {
    echo "run-windows-tests: whole tier took $(($(date +%s) - tier_start)) s"
    echo "windows tier: $passed passed, $failed failed"
}
# A step that the rest depends on failed: the tier did not run, and says so.
give_up() {
    echo "run-windows-tests: $1" >&2
    failed=$((failed + 1))
    summary
    exit 1
}
stage() { echo "== windows tier: $1 =="; stage_start=$(date +%s); }
stage_done() { echo "run-windows-tests: $1 took $(($(date +%s) - stage_start)) s"; }

stage "packages"
sh "$root/scripts/install-deps.sh" windows || give_up "could not install the packages"
# A Spanish desktop for the installed suite: Wine takes the user's locale from the host's.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
    sed -i 's/^# *\(es_ES\.UTF-8 UTF-8\)/\1/' /etc/locale.gen 2>/dev/null
    grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'es_ES.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null 2>&1 || give_up "could not make the Spanish locale (locale-gen)"
fi

logs=$win/logs
mkdir -p "$logs"
stage "Qt 6.4.2 for Windows"
echo "run-windows-tests: a first run builds Qt from source here (log: $logs/qt.log); later runs reuse it"
sh "$root/scripts/build-windows-qt.sh" >"$logs/qt.log" 2>&1
qt_prefix=$(tail -n 1 "$logs/qt.log")
if [ ! -f "$qt_prefix/bin/Qt6Core.dll" ]; then
    tail -n 30 "$logs/qt.log" >&2
    give_up "Qt for Windows did not build (scripts/build-windows-qt.sh; log: $logs/qt.log)"
fi
grep 'build-windows-qt:' "$logs/qt.log" | grep -v '^/' | tail -n 3
stage_done "Qt for Windows"
export TAVRIN_WIN_QT="$qt_prefix"

stage "Linux build of the generators and checking tools ($host)"
if [ ! -f "$host/CMakeCache.txt" ]; then
    # Configured as scripts/run-tests.sh configures its plain build, so neither undoes the other.
    cmake -S "$root" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
        -DCMAKE_UNITY_BUILD=ON "-DTAVRIN_TEST_TIERS=unit;x11;engine;wine" >/dev/null || give_up "the Linux build did not configure"
fi
nice -n 10 cmake --build "$host" -j"$jobs" --target tavrin-artwork tavrin-logo-gen screen-grab home-shot-check >/dev/null ||
    give_up "the Linux tools did not build"
stage_done "Linux tools"

unit_prefix=$wine_dir/unit/prefix
stage "Windows build ($win)"
launcher=""
command -v ccache >/dev/null && launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache
# shellcheck disable=SC2086
cmake -S "$root" -B "$win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64-qt.cmake" -DTAVRIN_WIN_QT="$qt_prefix" $launcher \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DTAVRIN_BUILD_BENCH=OFF -DTAVRIN_TEST_TIERS=unit \
    -DTAVRIN_ARTWORK_GENERATOR="$host/packaging/artwork/tavrin-artwork" \
    -DTAVRIN_LOGO_GENERATOR="$host/launcher/logo/tavrin-logo-gen" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=sh;$root/tests/windows/wine-run.sh;$unit_prefix" >"$logs/configure.log" 2>&1 ||
    { cat "$logs/configure.log" >&2; give_up "the Windows build did not configure"; }
if nice -n 10 cmake --build "$win" -j"$jobs" >"$logs/build.log" 2>&1; then
    passed=$((passed + 1))
    echo "windows-check: PASS Windows build of every program and unit test"
else
    grep -B2 -A8 -m 5 -E 'error|Error' "$logs/build.log" >&2
    give_up "the Windows build failed (full log: $logs/build.log)"
fi
stage_done "Windows build"

stage "installer"
setup=$win/TAVRIN-Meridel-1.0.0-setup.exe
rm -f "$setup"
if cmake --build "$win" --target installer >"$logs/installer.log" 2>&1 && [ -f "$setup" ]; then
    passed=$((passed + 1))
    echo "windows-check: PASS installer $setup ($(du -h "$setup" | cut -f1))"
else
    tail -n 30 "$logs/installer.log" >&2
    give_up "the installer was not made"
fi
stage_done "installer"

stage "Wine prefix"
template=$wine_dir/template/prefix
"$root/tests/support/with-xvfb.sh" --no-wm sh "$root/tests/wine/wine-prefix.sh" "$template" ||
    give_up "the Wine prefix could not be made"
# Each run installs into, and tests in, fresh copies of the prefix made once above.
fresh_prefix() { # prefix folder
    sh "$root/tests/wine/in-prefix.sh" "$1" true
    rm -rf "$(dirname "$1")"
    mkdir -p "$(dirname "$1")"
    cp -a "$template" "$1" && cp -a "$(dirname "$template")/home" "$(dirname "$1")/home"
}
install_prefix=$wine_dir/install/prefix
fresh_prefix "$install_prefix" && fresh_prefix "$unit_prefix" || give_up "the Wine prefix could not be copied"
stage_done "Wine prefix"

stage "installer and installed suite under Wine"
rm -rf "$results"
mkdir -p "$results"
"$root/tests/support/with-xvfb.sh" sh "$root/tests/wine/in-prefix.sh" "$install_prefix" \
    sh "$root/tests/windows/installed-suite.sh" "$install_prefix" "$setup" "$host/bin" "$results" \
    >"$results/installed-suite.log" 2>&1
grep '^windows-check:' "$results/installed-suite.log"
checks_passed=$(grep -c '^windows-check: PASS' "$results/installed-suite.log")
checks_failed=$(grep -c '^windows-check: FAIL' "$results/installed-suite.log")
if [ "$checks_passed" -eq 0 ] && [ "$checks_failed" -eq 0 ]; then
    tail -n 20 "$results/installed-suite.log" >&2
    checks_failed=1
    echo "windows-check: FAIL the installed-suite checks did not run (see $results/installed-suite.log)"
fi
passed=$((passed + checks_passed))
failed=$((failed + checks_failed))
stage_done "installed suite"

stage "unit tier built for Windows, under Wine (offscreen)"
excluded=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$root/tests/windows/unit-excluded.txt" | grep -v '^$' | paste -sd '|')
echo "run-windows-tests: excluded (tests/windows/unit-excluded.txt): $(echo "$excluded" | tr '|' ' ')"
exclude_args=""
[ -n "$excluded" ] && exclude_args="-E ^($excluded)\$"
# One at a time: on Windows the tests' temporary homes do not move the per-user folders, so
# tests running side by side would share them. CI=true: a fixture that Wine cannot provide makes
# its test fail rather than skip.
# shellcheck disable=SC2086
CI=true "$root/tests/support/with-xvfb.sh" --no-wm sh "$root/tests/wine/in-prefix.sh" "$unit_prefix" \
    ctest --test-dir "$win" -L '^unit$' $exclude_args --no-tests=error --output-on-failure --timeout 300 \
    >"$results/unit.log" 2>&1
grep -E '^ *[0-9]+/[0-9]+ Test' "$results/unit.log"
unit_passed=$(grep -cE '^ *[0-9]+/[0-9]+ Test .* Passed' "$results/unit.log")
unit_failed=$(grep -E '^ *[0-9]+/[0-9]+ Test' "$results/unit.log" | grep -cv ' Passed')
if [ "$unit_passed" -eq 0 ] && [ "$unit_failed" -eq 0 ]; then
    tail -n 20 "$results/unit.log" >&2
    unit_failed=1
    echo "windows-check: FAIL the unit tests built for Windows did not run (see $results/unit.log)"
fi
echo "run-windows-tests: unit tests under Wine: $unit_passed passed, $unit_failed failed (log: $results/unit.log)"
passed=$((passed + unit_passed))
failed=$((failed + unit_failed))
stage_done "unit tests"

summary
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
