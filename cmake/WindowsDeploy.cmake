# Windows: what the programs need beside them, as windeployqt would lay it out (windeployqt is not
# built for a Linux host): Qt's DLLs, the plugins the suite loads and the MinGW-w64 runtime that Qt
# and the programs link. It goes into the build's program folder at configure time (so the programs
# and tests run from the build under Wine) and into the installation.
if(NOT WIN32)
    return()
endif()

set(TAVRIN_QT_DLLS Core Concurrent Gui Network PrintSupport Widgets)
set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
set(runtime_files "")
foreach(module ${TAVRIN_QT_DLLS})
    if(NOT EXISTS ${qt_bin}/Qt6${module}.dll)
        message(FATAL_ERROR "Qt6${module}.dll is not in ${qt_bin}")
    endif()
    list(APPEND runtime_files ${qt_bin}/Qt6${module}.dll)
endforeach()
# The tests link Qt Test as well; it is not installed.
set(test_files ${qt_bin}/Qt6Test.dll)

# The MinGW-w64 runtime, from the compiler that built Qt (posix thread model).
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    list(APPEND runtime_files ${found})
endforeach()

# Plugins: the Windows platform (and offscreen, which the tests use), the native style, image
# formats for the icons and pictures. Print support needs no plugin on Windows.
set(plugin_files "")
foreach(plugin platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle
               imageformats/qico imageformats/qjpeg imageformats/qgif)
    if(EXISTS ${qt_plugins}/${plugin}.dll)
        list(APPEND plugin_files ${plugin})
    elseif(plugin STREQUAL "platforms/qwindows")
        message(FATAL_ERROR "Qt's Windows platform plugin is not in ${qt_plugins}")
    endif()
endforeach()

file(COPY ${runtime_files} ${test_files} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(plugin ${plugin_files})
    get_filename_component(plugin_dir ${plugin} DIRECTORY)
    file(COPY ${qt_plugins}/${plugin}.dll DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${plugin_dir})
    if(NOT plugin STREQUAL "platforms/qoffscreen")
        install(FILES ${qt_plugins}/${plugin}.dll DESTINATION ${TAVRIN_APP_DIR}/${plugin_dir})
    endif()
endforeach()
install(FILES ${runtime_files} DESTINATION ${TAVRIN_APP_DIR})
