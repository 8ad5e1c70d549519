# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64).
#   cmake -S <dir> -B <build> -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The suite itself, against Qt built for Windows, uses cmake/mingw-w64-x86_64-qt.cmake, which sets
# the thread model to posix and then includes this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVRIN_MINGW_TRIPLET x86_64-w64-mingw32)
# Prefer the win32 thread model: the Windows core uses no std::thread, and it links without winpthread.
# Qt 6 needs the posix one (std::thread, std::mutex), and a program must use the runtime its Qt uses.
if(NOT TAVRIN_MINGW_THREADS)
    set(TAVRIN_MINGW_THREADS win32)
endif()
find_program(CMAKE_CXX_COMPILER NAMES ${TAVRIN_MINGW_TRIPLET}-g++-${TAVRIN_MINGW_THREADS} ${TAVRIN_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${TAVRIN_MINGW_TRIPLET}-gcc-${TAVRIN_MINGW_THREADS} ${TAVRIN_MINGW_TRIPLET}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TAVRIN_MINGW_TRIPLET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVRIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
