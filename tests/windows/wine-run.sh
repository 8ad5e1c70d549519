#!/bin/sh
# Runs one Windows program of the windows tier's build under Wine, in the tier's private prefix.
# The Windows build names it as its CMAKE_CROSSCOMPILING_EMULATOR, so CTest runs the unit tests
# built for Windows through it.
#   wine-run.sh <prefix folder> PROGRAM.exe [args...]
set -u
prefix=$1
shift
. "$(dirname "$0")/../wine/prefix-env.sh"
# The offscreen platform on Windows reads its fonts from one folder (on Linux it asks fontconfig):
# the suite's own faces, so that texts measure as they do in the Linux tiers.
if [ -z "${QT_QPA_FONTDIR:-}" ] && [ -d /usr/share/fonts/truetype/noto ]; then
    QT_QPA_FONTDIR=/usr/share/fonts/truetype/noto
    export QT_QPA_FONTDIR
fi
# Wine hands no QT_* variable to a Windows program (QT_QPA_PLATFORM with it) unless it comes as
# WINEQT_* from this side. A path in them stays as it is: "/work/x" names Z:\work\x from a current
# folder on Z:, and a drive's colon would split the platform's arguments.
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "WINE$name=\"\$$name\"; export WINE$name"
done
# A test's report written to its console does not reach CTest through Wine: a Qt test without an
# output of its own writes its report to a file, which comes out here once the test has ended.
case "$(basename "$1")" in
tst_*.exe)
    case " $* " in
    *" -o "*) ;;
    *)
        report=$(mktemp "${TMPDIR:-/tmp}/tavrin-report-XXXXXX")
        wine "$@" -o "Z:$(echo "$report" | tr / '\\'),txt"
        status=$?
        cat "$report"
        rm -f "$report"
        exit $status
        ;;
    esac
    ;;
esac
exec wine "$@"
