# tavrino-scan installed: the program and its manual, tavrino-scan.1.in with the version. The
# host tree installs them for Linux, the page compressed; the win32 tree puts the program in
# its zip with the same page set as text (packaging/win32/Install.cmake).
include(GNUInstallDirs)

# The limits the manual states, read from the constants that set them, so that a changed
# constant changes the page; limits.txt lists them as the page's check looks for them.
include(${CMAKE_CURRENT_SOURCE_DIR}/ManualLimits.cmake)
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/tavrino-scan.1)
configure_file(tavrino-scan.1.in ${man_page} @ONLY)

if(TAVRINO_PLATFORM STREQUAL "win32")
    include(${PROJECT_SOURCE_DIR}/packaging/win32/Install.cmake)
    return()
endif()

# Installed compressed, as man pages are kept.
add_custom_command(OUTPUT ${man_page}.gz
    COMMAND gzip -9nkf ${man_page}
    DEPENDS ${man_page})
add_custom_target(tavrino-scan-man-page ALL DEPENDS ${man_page}.gz)

install(TARGETS tavrino-scan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
