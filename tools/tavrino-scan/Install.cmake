# tavrino-scan installed: the program and its manual, tavrino-scan.1.in with the version.
include(GNUInstallDirs)

set(man_page ${CMAKE_CURRENT_BINARY_DIR}/tavrino-scan.1)
configure_file(tavrino-scan.1.in ${man_page} @ONLY)

install(TARGETS tavrino-scan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
