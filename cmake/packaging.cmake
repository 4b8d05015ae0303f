# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# What an installation holds, and the packages CPack makes of it:
# Linux: the program, its desktop entry, AppStream metainfo and hicolor icons,
# packed as a .deb.
# Windows: a folder with the program, the Qt and MinGW DLLs it needs and the
# two plugins Qt loads, packed as a zip and an NSIS installer.
# macOS: the application bundle.

if(WIN32 AND NOT CMAKE_CROSSCOMPILING)
    # Built on Windows: Qt's own deployment (windeployqt) picks the DLLs and
    # plugins. Qt 6.5 renamed the script's output argument.
    install(TARGETS pralvix RUNTIME DESTINATION .)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
        qt_generate_deploy_app_script(TARGET pralvix OUTPUT_SCRIPT deploy_script
                                      NO_TRANSLATIONS NO_UNSUPPORTED_PLATFORM_ERROR)
    else()
        qt_generate_deploy_app_script(TARGET pralvix FILENAME_VARIABLE deploy_script
                                      NO_UNSUPPORTED_PLATFORM_ERROR)
    endif()
    install(SCRIPT ${deploy_script})
    install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
elseif(WIN32)
    # Cross-built: no windeployqt for the target here, so the few files the
    # program loads are named.
    install(TARGETS pralvix RUNTIME DESTINATION .)
    set(qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    set(qt_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
    install(FILES "${qt_bin}/Qt6Core.dll" "${qt_bin}/Qt6Gui.dll" "${qt_bin}/Qt6Widgets.dll"
                  ${PRALVIX_MINGW_DLLS}
            DESTINATION .)
    install(FILES "${qt_plugins}/platforms/qwindows.dll" DESTINATION platforms)
    install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
    # Qt 6.7 renamed the Windows style plugin.
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.7)
        install(FILES "${qt_plugins}/styles/qmodernwindowsstyle.dll" DESTINATION styles)
    else()
        install(FILES "${qt_plugins}/styles/qwindowsvistastyle.dll" DESTINATION styles)
    endif()
    if(CMAKE_STRIP)
        # Qt's and MinGW's DLLs come with their symbols: a third of the size.
        install(CODE "
            file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\"
                                       \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${binaries})")
    endif()
elseif(APPLE)
    install(TARGETS pralvix BUNDLE DESTINATION .)
else()
    install(TARGETS pralvix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES resources/${PRALVIX_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(resources/${PRALVIX_APP_ID}.metainfo.xml.in
                   "${PROJECT_BINARY_DIR}/${PRALVIX_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/${PRALVIX_APP_ID}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size 16 24 32 48 64)
        install(FILES resources/icons/pralvix-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${PRALVIX_APP_ID}.png)
    endforeach()
    # What Debian's policy asks of every package: a copyright file and a
    # compressed changelog. They go into the .deb alone (a component of their
    # own that a plain install leaves out).
    set(doc "${PROJECT_BINARY_DIR}/doc")
    configure_file(cmake/copyright.in "${doc}/copyright" @ONLY)
    configure_file(cmake/changelog.Debian.in "${doc}/changelog.Debian" @ONLY)
    execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
    install(FILES "${doc}/copyright" "${doc}/changelog.Debian.gz"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pralvix
            COMPONENT debian EXCLUDE_FROM_ALL)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
                                     "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
endif()

set(CPACK_PACKAGE_NAME pralvix)
set(CPACK_PACKAGE_VENDOR "Pralvix")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Equivalent resistance of up to five resistors in parallel")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pralvix)
set(CPACK_PACKAGE_EXECUTABLES pralvix Pralvix)
# The installer shows it on a page of its own before anything is installed.
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME pralvix-${PROJECT_VERSION}-windows-x64)
    set(CPACK_NSIS_DISPLAY_NAME "Pralvix ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME "Pralvix")
    set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/pralvix.ico")
    set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icons/pralvix.ico")
    set(CPACK_NSIS_INSTALLED_ICON_NAME pralvix.exe)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # A 64-bit installer for a 64-bit program, installed under "Program Files".
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-names.cmake")
endif()

if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Pralvix Studio <pralvix@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pralvix.net/")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small calculator for people who work with electronics: a circuit drawing
with five resistor branches between two bus bars. Switch branches in and
out, type values, and get the equivalent parallel resistance.
.
The interface is in Simplified Chinese.")
# The Qt libraries come from what the program links; the font is asked for by
# name at run time, so it is named here: one with both a Song and a Hei face.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Chinese come from the system's Qt translations.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-noto-cjk | fonts-arphic-uming, fonts-noto-cjk | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
