#!/bin/sh
# Runs one Windows program of the windows tier's build under Wine, in the tier's private prefix.
# The Windows build names it as its CMAKE_CROSSCOMPILING_EMULATOR, so CTest runs the unit tests
# built for Windows through it.
#   wine-run.sh <prefix folder> PROGRAM.exe [args...]
set -u
prefix=$1
shift
. "$(dirname "$0")/../wine/prefix-env.sh"
exec wine "$@"
