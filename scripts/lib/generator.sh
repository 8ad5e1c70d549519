# Sourced by the build scripts. Prints the generator options for a new build folder: Ninja, which
# schedules the suite's many small targets better than make. A folder configured before keeps the
# generator it has (CMake refuses to change it).
cmake_generator() { # build folder
    if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
        echo "-G Ninja"
    fi
}
