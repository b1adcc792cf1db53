# tavrino-scan installed: the program and its man page, made by help2man from the program's
# own --help and --version, so that the page says what the program does. The host tree
# installs them for Linux; the win32 tree puts the program in its zip with the same page as
# text (packaging/win32/Install.cmake).
include(GNUInstallDirs)

find_program(TAVRINO_HELP2MAN help2man REQUIRED)
set(help_program $<TARGET_FILE:tavrino-scan>)
if(TAVRINO_PLATFORM STREQUAL "win32")
    # Under Wine; help2man runs the program by its name, which names the page.
    set(help_program ${CMAKE_CURRENT_BINARY_DIR}/help2man/tavrino-scan)
    string(JOIN "\" \"" emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    file(GENERATE OUTPUT ${help_program}
        CONTENT "#!/bin/sh\nexec \"${emulator}\" \"$<TARGET_FILE:tavrino-scan>\" \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/tavrino-scan.1)
add_custom_command(OUTPUT ${man_page}
    COMMAND ${TAVRINO_HELP2MAN} --no-info --section=1
        "--name=list the serial ports of a Windows CE device from its registry files"
        --output=${man_page} ${help_program}
    DEPENDS tavrino-scan
    COMMENT "Making the man page of tavrino-scan from its --help")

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
