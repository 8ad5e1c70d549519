#!/bin/sh
# The windows tier's checks of the installer and the installed suite, in a private Wine prefix.
# scripts/run-windows-tests.sh runs it under tests/support/with-xvfb.sh (a private Xvfb with
# openbox) and tests/wine/in-prefix.sh (which ends whatever is left in the prefix afterwards).
#   installed-suite.sh <prefix folder> <setup.exe> <Linux build's bin folder> <output folder>
# Prints one "windows-check: PASS <name>" or "windows-check: FAIL <name>: <why>" line per check;
# the caller counts them. Exits 1 when any check failed.
set -u
prefix=$1 setup=$2 host_bin=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../wine/prefix-env.sh"
export LC_ALL=C.UTF-8
mkdir -p "$out"
failed=0
# printf, not echo: dash's echo would read the backslashes of Windows paths as escapes.
pass() { printf 'windows-check: PASS %s\n' "$1"; }
fail() { printf 'windows-check: FAIL %s: %s\n' "$1" "$2"; failed=1; }

drive_c=$WINEPREFIX/drive_c
app="$drive_c/Program Files/TAVRIN Meridel"
app_win='C:\Program Files\TAVRIN Meridel'
suite_key='HKLM\SOFTWARE\Corvane Systems\Tavrin Productivity Suite'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TAVRIN Meridel'
engine_win='C:\Program Files\LibreOffice\program\soffice.exe'

# reg query in the 64-bit view; prints the data of one value (empty when there is none).
reg_value() { # key value
    wine reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | head -n 1
}
reg_default() { # key
    wine reg query "$1" /ve /reg:64 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p' | head -n 1
}
wait_gone() { # path seconds
    i=0
    while [ -e "$1" ] && [ $i -lt $(($2 * 10)) ]; do sleep 0.1; i=$((i + 1)); done
    [ ! -e "$1" ]
}

# An engine where LibreOffice installs itself, so that the installer has one to find: a Windows
# program that ends at once with status 0, as an engine does when it hands a request to the
# instance already running. Tavrin Write starts it for its first document.
mkdir -p "$drive_c/Program Files/LibreOffice/program"
stand_in_source=$out/engine-stand-in.c
printf 'int main(void) { return 0; }\n' >"$stand_in_source"
x86_64-w64-mingw32-gcc -O2 -s -o "$drive_c/Program Files/LibreOffice/program/soffice.exe" "$stand_in_source" ||
    fail "engine stand-in" "could not build the stand-in soffice.exe"

# 1. Silent installation
start=$(date +%s)
if wine "$setup" /S >"$out/setup.log" 2>&1; then
    missing=""
    for f in tavrin-meridel.exe tavrin-write.exe tavrin-sheets.exe tavrin-present.exe TavrinExport.exe \
             TavrinPrintCenter.exe TavrinSettings.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll \
             Qt6PrintSupport.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll \
             branding/user-profile/user/registrymodifications.xcu; do
        [ -f "$app/$f" ] || missing="$missing $f"
    done
    [ -d "$app/modules" ] || missing="$missing modules/"
    ls "$app/templates/"*.fott >/dev/null 2>&1 || missing="$missing templates/*.fott"
    if [ -z "$missing" ]; then
        pass "silent install ($(($(date +%s) - start)) s)"
    else
        fail "silent install" "missing after /S:$missing"
    fi
else
    fail "silent install" "setup.exe /S exited with status $? (see $out/setup.log)"
fi

# 2. Start menu
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TAVRIN Meridel"
count=$(ls "$menu"/*.lnk 2>/dev/null | wc -l)
if [ "$count" -eq 8 ]; then
    pass "start menu entries (8)"
else
    fail "start menu entries" "$count shortcuts in $menu, expected 8"
fi

# 3. The engine's registry value, which the editions read (platform/registry_win.cpp)
got=$(reg_value "$suite_key" SofficePath)
if [ "$got" = "$engine_win" ]; then
    pass "engine registry value SofficePath"
else
    fail "engine registry value SofficePath" "got '$got', expected '$engine_win'"
fi

# 4. File associations: every edition format offered, defaults where none existed
assoc_ok=1
for pair in .docx:Write .odt:Write .rtf:Write .xlsx:Sheets .ods:Sheets .csv:Sheets .pptx:Present .odp:Present; do
    ext=${pair%%:*} kind=${pair#*:}
    progid=TavrinMeridel.$kind.Document
    if ! wine reg query "HKLM\\Software\\Classes\\$ext\\OpenWithProgids" /v "$progid" /reg:64 >/dev/null 2>&1; then
        fail "file associations" "$ext does not offer $progid"
        assoc_ok=0
    fi
done
default=$(reg_default 'HKLM\Software\Classes\.docx')
command=$(reg_default 'HKLM\Software\Classes\TavrinMeridel.Write.Document\shell\open\command')
if [ "$default" != TavrinMeridel.Write.Document ]; then
    fail "file associations" ".docx defaults to '$default'"
    assoc_ok=0
elif [ "$command" != "\"$app_win\\tavrin-write.exe\" \"%1\"" ]; then
    fail "file associations" "Write's open command is '$command'"
    assoc_ok=0
fi
[ $assoc_ok -eq 1 ] && pass "file associations"

# 5. The uninstaller's entry in Apps & features
name=$(reg_value "$uninstall_key" DisplayName)
version=$(reg_value "$uninstall_key" DisplayVersion)
uninstall=$(reg_value "$uninstall_key" UninstallString)
quiet=$(reg_value "$uninstall_key" QuietUninstallString)
publisher=$(reg_value "$uninstall_key" Publisher)
printf 'windows-check: uninstall entry: DisplayName=%s DisplayVersion=%s Publisher=%s UninstallString=%s QuietUninstallString=%s\n' \
    "$name" "$version" "$publisher" "$uninstall" "$quiet"
if [ "$name" = "TAVRIN Meridel" ] && [ "$version" = 1.0.0 ] && [ "$publisher" = "Corvane Systems" ] &&
    [ "$uninstall" = "\"$app_win\\uninstall.exe\"" ] && [ "$quiet" = "\"$app_win\\uninstall.exe\" /S" ]; then
    pass "uninstall registry entry"
else
    fail "uninstall registry entry" "unexpected values (above)"
fi

# 6. The installed launcher's home window, checked like the run command's screenshot
wine "$app/tavrin-meridel.exe" >"$out/launcher.log" 2>&1 &
launcher=$!
if QT_QPA_PLATFORM=xcb "$host_bin/screen-grab" --window 'TAVRIN Meridel 1.0' --pid $launcher --timeout 120 \
        "$out/windows-home.png" >>"$out/launcher.log" 2>&1; then
    if "$host_bin/home-shot-check" "$out/windows-home.png" >"$out/home-shot-check.log" 2>&1; then
        pass "launcher home window (home-shot-check on $out/windows-home.png)"
    else
        fail "launcher home window" "home-shot-check: $(tr '\n' ' ' <"$out/home-shot-check.log")"
    fi
else
    fail "launcher home window" "no window 'TAVRIN Meridel 1.0' painted (see $out/launcher.log)"
fi
kill $launcher 2>/dev/null
wait $launcher 2>/dev/null

# 7. Tavrin Write opens its window
wine "$app/tavrin-write.exe" >"$out/write.log" 2>&1 &
write=$!
if QT_QPA_PLATFORM=xcb "$host_bin/screen-grab" --window 'Tavrin Write™' --pid $write --timeout 120 \
        "$out/windows-write.png" >>"$out/write.log" 2>&1; then
    pass "Tavrin Write window ($out/windows-write.png)"
else
    fail "Tavrin Write window" "no window 'Tavrin Write™' painted (see $out/write.log)"
fi
kill $write 2>/dev/null
wait $write 2>/dev/null

# 8. TavrinExport on the command line: --help, and a usage error with status 2
wine "$app/TavrinExport.exe" --help >"$out/export-help.txt" 2>"$out/export-help.err"
rc=$?
if [ $rc -eq 0 ] && grep -q -- '--to' "$out/export-help.txt"; then
    pass "TavrinExport --help"
else
    fail "TavrinExport --help" "status $rc, output: $(head -c 300 "$out/export-help.txt")"
fi
wine "$app/TavrinExport.exe" --to nonsense document.odt >"$out/export-usage.txt" 2>"$out/export-usage.err"
rc=$?
if [ $rc -eq 2 ] && grep -q 'TavrinExport:' "$out/export-usage.err"; then
    pass "TavrinExport usage error (status 2)"
else
    fail "TavrinExport usage error" "status $rc, error output: $(head -c 300 "$out/export-usage.err")"
fi

# 9. The suite speaks the desktop's language: the translations lie beside the programs, and on a
#    Spanish desktop the launcher opens and TavrinExport answers in Spanish
missing=""
for f in tavrin_es.qm tavrin_de.qm tavrin_fr.qm tavrin_ar.qm qtbase_es.qm qtbase_de.qm qtbase_fr.qm qtbase_ar.qm; do
    [ -f "$app/translations/$f" ] || missing="$missing $f"
done
if [ -z "$missing" ]; then
    pass "translations beside the programs"
else
    fail "translations beside the programs" "missing:$missing"
fi
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 wine "$app/TavrinExport.exe" --help >"$out/export-help-es.txt" 2>"$out/export-help-es.err"
if grep -q '^Uso: ' "$out/export-help-es.txt"; then
    pass "TavrinExport --help on a Spanish desktop"
else
    fail "TavrinExport --help on a Spanish desktop" "output: $(head -c 300 "$out/export-help-es.txt")"
fi
LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8 wine "$app/tavrin-meridel.exe" >"$out/launcher-es.log" 2>&1 &
launcher=$!
if QT_QPA_PLATFORM=xcb "$host_bin/screen-grab" --window 'TAVRIN Meridel 1.0' --pid $launcher --timeout 120 \
        "$out/windows-home-es.png" >>"$out/launcher-es.log" 2>&1; then
    pass "launcher home window on a Spanish desktop ($out/windows-home-es.png)"
else
    fail "launcher home window on a Spanish desktop" "no window 'TAVRIN Meridel 1.0' painted (see $out/launcher-es.log)"
fi
kill $launcher 2>/dev/null
wait $launcher 2>/dev/null

# 10. Silent uninstall keeps the user's data folder
local_app=$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')
data=$(winepath -u "$local_app\\Corvane Systems\\TAVRIN Meridel" 2>/dev/null)
mkdir -p "$data"
echo "kept by the uninstaller" >"$data/windows-tier-marker.txt"
wineserver -w 2>/dev/null
wine "$app/uninstall.exe" /S >"$out/uninstall.log" 2>&1
# The uninstaller copies itself to the temporary folder and runs from there: wait for that copy.
wineserver -w 2>/dev/null
wait_gone "$app/uninstall.exe" 60
left=""
[ -e "$app" ] && left="$left install folder ($(cd "$app" && find . | head -n 5 | tr '\n' ' '))"
[ -e "$menu" ] && left="$left start menu folder"
[ -n "$(reg_value "$uninstall_key" DisplayName)" ] && left="$left uninstall entry"
[ -n "$(reg_value "$suite_key" SofficePath)" ] && left="$left SofficePath"
[ -n "$(reg_default 'HKLM\Software\Classes\.docx')" ] && left="$left .docx association"
if [ -z "$left" ]; then
    pass "silent uninstall removes the installation"
else
    fail "silent uninstall" "left behind:$left"
fi
if [ -f "$data/windows-tier-marker.txt" ]; then
    pass "uninstall keeps the data folder ($local_app\\Corvane Systems\\TAVRIN Meridel)"
else
    fail "uninstall keeps the data folder" "$data/windows-tier-marker.txt is gone"
fi
exit $failed
