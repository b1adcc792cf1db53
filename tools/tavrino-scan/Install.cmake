# tavrino-scan installed: the program and its man page, made by help2man from the program's
# own --help and --version, so that the page says what the program does.
include(GNUInstallDirs)

find_program(TAVRINO_HELP2MAN help2man REQUIRED)
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/tavrino-scan.1)
add_custom_command(OUTPUT ${man_page}
    COMMAND ${TAVRINO_HELP2MAN} --no-info --section=1
        "--name=list the serial ports of a Windows CE device from its registry files"
        --output=${man_page} $<TARGET_FILE:tavrino-scan>
    DEPENDS tavrino-scan
    COMMENT "Making the man page of tavrino-scan from its --help")
# Installed compressed, as man pages are kept.
add_custom_command(OUTPUT ${man_page}.gz
    COMMAND gzip -9nkf ${man_page}
    DEPENDS ${man_page})
add_custom_target(tavrino-scan-man-page ALL DEPENDS ${man_page}.gz)

install(TARGETS tavrino-scan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
