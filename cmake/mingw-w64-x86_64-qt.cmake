# Cross build of the whole suite for 64-bit Windows, against the Qt that scripts/build-windows-qt.sh
# builds for MinGW-w64 (default /var/cache/tavrin/qt-6.4.2-mingw; the environment variable
# TAVRIN_WIN_QT names another). Qt's build tools (moc, rcc, uic) come from the build machine's own
# Qt of the same version (Debian's qt6-base-dev-tools, QT_HOST_PATH=/usr).
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-qt.cmake
# Qt 6 needs MinGW-w64's posix thread model, and the programs must use the runtime their Qt uses.
set(TAVRIN_MINGW_THREADS posix)
# Once configured, the build keeps its Qt (a cache value), also when CMake runs again by itself.
if(NOT TAVRIN_WIN_QT)
    if(DEFINED ENV{TAVRIN_WIN_QT})
        set(TAVRIN_WIN_QT $ENV{TAVRIN_WIN_QT} CACHE PATH "Qt built for MinGW-w64 (scripts/build-windows-qt.sh)")
    else()
        set(TAVRIN_WIN_QT /var/cache/tavrin/qt-6.4.2-mingw CACHE PATH "Qt built for MinGW-w64 (scripts/build-windows-qt.sh)")
    endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVRIN_WIN_QT)
# Qt's own toolchain file sets up the search paths for a cross-built Qt (as qt-cmake does); it
# loads the compilers from our MinGW-w64 toolchain file.
set(QT_CHAINLOAD_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
include(${TAVRIN_WIN_QT}/lib/cmake/Qt6/qt.toolchain.cmake)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
