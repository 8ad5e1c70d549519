#!/bin/sh
# Cross-builds the Windows core and the wine tier's Win32 programs with MinGW-w64.
#   cross-build.sh <repository root> <build folder> <icon folder> <jobs>
set -eu
source_dir=$1
build_dir=$2
icon_dir=$3
jobs=$4
cmake -S "$source_dir/tests/wine/programs" -B "$build_dir" \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTAVRIN_SOURCE_DIR="$source_dir" \
    -DTAVRIN_ICON_DIR="$icon_dir" >/dev/null
cmake --build "$build_dir" -j"$jobs"
