# What the win32 tree's zip holds, in one folder: tavrino-scan.exe, its manual as a text file
# that Windows opens (the man page set as text, with Windows' line ends) and the licence.
# Included by tavrino-scan/Install.cmake, which makes the man page.
find_program(TAVRINO_GROFF groff REQUIRED)
set(manual ${CMAKE_CURRENT_BINARY_DIR}/tavrino-scan.txt)
set(licence ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
set(text_for_windows ${PROJECT_SOURCE_DIR}/packaging/win32/TextForWindows.cmake)
add_custom_command(OUTPUT ${manual}
    COMMAND ${CMAKE_COMMAND} -DGROFF=${TAVRINO_GROFF} -DINPUT=${man_page} -DOUTPUT=${manual}
        -P ${text_for_windows}
    DEPENDS ${man_page} ${text_for_windows}
    COMMENT "Setting the man page of tavrino-scan as a text file for Windows")
add_custom_command(OUTPUT ${licence}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/LICENSE -DOUTPUT=${licence}
        -P ${text_for_windows}
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${text_for_windows})
add_custom_target(tavrino-scan-manual ALL DEPENDS ${manual} ${licence})

install(TARGETS tavrino-scan RUNTIME DESTINATION .)
install(FILES ${manual} ${licence} DESTINATION .)
