# Install layout: every program in one application folder, with the folders the programs look for
# beside them (branding/ for the engine profile seed, modules/ for companion programs, templates/
# for the home screen's document templates).
include(GNUInstallDirs)

if(WIN32)
    set(TAVRIN_APP_DIR ".")
else()
    set(TAVRIN_APP_DIR "lib/tavrin-meridel")
endif()
set(TAVRIN_SEED ${CMAKE_SOURCE_DIR}/packaging/branding/registrymodifications.xcu)

# The build folder is laid out like an installation, so programs run from it find their branding.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/modules)
configure_file(${TAVRIN_SEED} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/branding/user-profile/user/registrymodifications.xcu COPYONLY)
file(GLOB TAVRIN_TEMPLATES ${CMAKE_SOURCE_DIR}/packaging/templates/*.fott)
foreach(template ${TAVRIN_TEMPLATES})
    get_filename_component(template_name ${template} NAME)
    configure_file(${template} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/templates/${template_name} COPYONLY)
endforeach()

set(TAVRIN_PROGRAMS tavrin-meridel)
foreach(edition tavrin-write tavrin-sheets tavrin-present)
    if(TARGET ${edition})
        list(APPEND TAVRIN_PROGRAMS ${edition})
    endif()
endforeach()

# Each program with the name of its link in bin/: the same, except for the companion programs,
# which keep the names the launcher looks for.
set(TAVRIN_LINKS "")
foreach(program ${TAVRIN_PROGRAMS})
    list(APPEND TAVRIN_LINKS ${program}:${program})
endforeach()
foreach(pair TavrinExport:tavrin-export TavrinPrintCenter:tavrin-print TavrinSettings:tavrin-settings)
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 program)
    if(TARGET ${program})
        list(APPEND TAVRIN_PROGRAMS ${program})
        list(APPEND TAVRIN_LINKS ${pair})
    endif()
endforeach()

install(TARGETS ${TAVRIN_PROGRAMS} RUNTIME DESTINATION ${TAVRIN_APP_DIR})
install(FILES ${TAVRIN_SEED} DESTINATION ${TAVRIN_APP_DIR}/branding/user-profile/user)
install(DIRECTORY DESTINATION ${TAVRIN_APP_DIR}/modules)
install(FILES ${TAVRIN_TEMPLATES} DESTINATION ${TAVRIN_APP_DIR}/templates)
# The suite's translations and Qt's for the same languages; test-only languages ("x-…") stay behind.
install(DIRECTORY ${TAVRIN_TRANSLATIONS_DIR}/ DESTINATION ${TAVRIN_APP_DIR}/translations
        FILES_MATCHING PATTERN "*.qm" PATTERN "tavrin_x-*" EXCLUDE)

if(NOT WIN32)
    # Links in bin/: the programs resolve their own folder through /proc/self/exe, so they find
    # branding/ and modules/ beside the real executable.
    foreach(pair ${TAVRIN_LINKS})
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 program)
        list(GET pair 1 link)
        install(CODE "
            set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
            file(MAKE_DIRECTORY \"\${bindir}\")
            file(CREATE_LINK \"../${TAVRIN_APP_DIR}/${program}\" \"\${bindir}/${link}\" SYMBOLIC)
            message(STATUS \"Installing: \${bindir}/${link} -> ../${TAVRIN_APP_DIR}/${program}\")
        ")
    endforeach()

    set(linux ${CMAKE_SOURCE_DIR}/packaging/linux)
    install(FILES
        ${linux}/systems.corvane.TavrinMeridel.desktop
        ${linux}/systems.corvane.TavrinWrite.desktop
        ${linux}/systems.corvane.TavrinSheets.desktop
        ${linux}/systems.corvane.TavrinPresent.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The engine's windows on the suite's profile carry these classes; docks and task switchers
    # find the suite's name and icon for them here (no menu items of their own).
    install(FILES
        ${linux}/tavrin-writer.desktop
        ${linux}/tavrin-calc.desktop
        ${linux}/tavrin-impress.desktop
        ${linux}/tavrin-startcenter.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${linux}/systems.corvane.TavrinMeridel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Debian package: `cmake --build build --target package` (or `cpack --config build/CPackConfig.cmake`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrin-meridel)
set(CPACK_PACKAGE_VENDOR "Corvane Systems")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TAVRIN Meridel office suite: home screen, the Tavrin Write, Sheets and Present editions, Export, Print Center and Settings")
set(CPACK_PACKAGE_CONTACT "Corvane Systems <support@corvane.systems>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libreoffice-writer, libreoffice-calc, libreoffice-impress")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-noto-core, chromium")
# The engine's interface in the suite's languages.
set(tavrin_language_packs "")
foreach(language ${TAVRIN_LANGUAGES})
    list(APPEND tavrin_language_packs libreoffice-l10n-${language})
endforeach()
list(JOIN tavrin_language_packs ", " CPACK_DEBIAN_PACKAGE_SUGGESTS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# Windows: Qt's DLLs and plugins and the MinGW-w64 runtime beside the programs, and the installer.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsDeploy.cmake)
if(WIN32)
    # `cmake --build build-win --target installer`: stages the installation in build-win/staging and
    # writes build-win/TAVRIN-Meridel-<version>-setup.exe with NSIS (packaging/windows/tavrin-meridel.nsi).
    set(TAVRIN_STAGING ${CMAKE_BINARY_DIR}/staging)
    set(TAVRIN_SETUP ${CMAKE_BINARY_DIR}/TAVRIN-Meridel-${PROJECT_VERSION}-setup.exe)
    add_custom_target(installer
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAVRIN_STAGING}
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${TAVRIN_STAGING}
        COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/windows/make-installer.sh ${TAVRIN_STAGING}
                ${CMAKE_BINARY_DIR}/artwork/tavrin-launcher.ico ${TAVRIN_SETUP} ${PROJECT_VERSION}
        DEPENDS ${TAVRIN_PROGRAMS}
        COMMENT "Writing ${TAVRIN_SETUP}"
        VERBATIM)
endif()
