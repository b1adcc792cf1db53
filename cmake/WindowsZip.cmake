# The zip of the win32 tree: tavrino-scan.exe, its manual and the licence, in one folder, and
# the page beside the program when there is one.
set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win32)
set(CPACK_PACKAGE_FILE_NAME tavrino-scan-${PROJECT_VERSION}-win32)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
if(TAVRINO_PACKAGE_PAGE)
    install(FILES ${TAVRINO_PACKAGE_PAGE} DESTINATION .)
endif()

if(TAVRINO_TESTS)
    add_test(NAME tavrino-scan.zip
        COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DVERSION=${PROJECT_VERSION}
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DSAMPLE=${PROJECT_SOURCE_DIR}/tests/fixtures/sample-device.reg
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/tavrino-scan/runs/expected/sample-device-table.txt
            -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE "-DPAGE=${TAVRINO_PACKAGE_PAGE}"
            -P ${PROJECT_SOURCE_DIR}/packaging/win32/CheckZip.cmake)
    set_tests_properties(tavrino-scan.zip PROPERTIES TIMEOUT 300)
endif()
