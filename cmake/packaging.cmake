# What an installation holds, and the packages CPack makes of it:
# Linux: the program, its desktop entry and hicolor icons.
# Windows: a folder with the program, the Qt and MinGW DLLs it needs and the
# two plugins Qt loads, packed as a zip and an NSIS installer.

if(WIN32)
    install(TARGETS pralvix RUNTIME DESTINATION .)
    set(qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    set(qt_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
    install(FILES "${qt_bin}/Qt6Core.dll" "${qt_bin}/Qt6Gui.dll" "${qt_bin}/Qt6Widgets.dll"
                  ${PRALVIX_MINGW_DLLS}
            DESTINATION .)
    install(FILES "${qt_plugins}/platforms/qwindows.dll" DESTINATION platforms)
    install(FILES "${qt_plugins}/styles/qwindowsvistastyle.dll" DESTINATION styles)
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
    install(FILES resources/pralvix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 24 32 48 64)
        install(FILES resources/icons/pralvix-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME pralvix.png)
    endforeach()
endif()

set(CPACK_PACKAGE_NAME pralvix)
set(CPACK_PACKAGE_VENDOR "Pralvix")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Equivalent resistance of up to five resistors in parallel")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pralvix)
set(CPACK_PACKAGE_EXECUTABLES pralvix Pralvix)
if(WIN32)
    set(CPACK_PACKAGE_FILE_NAME pralvix-${PROJECT_VERSION}-windows-x64)
    set(CPACK_NSIS_DISPLAY_NAME "Pralvix ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME "Pralvix")
    set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/pralvix.ico")
    set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/resources/icons/pralvix.ico")
    set(CPACK_NSIS_INSTALLED_ICON_NAME pralvix.exe)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/cpack-names.cmake")
endif()
include(CPack)
