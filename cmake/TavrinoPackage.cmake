# `cmake --build BUILD --target package`: what users install, as their system expects it.
# The host tree makes a Debian package (cmake/DebianPackage.cmake), the win32 tree a zip
# (cmake/WindowsZip.cmake); both carry the licence and the version --version prints.
set(CPACK_PACKAGE_NAME tavrino-scan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tavrino developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "serial ports of a Windows CE device from its registry files")
set(CPACK_STRIP_FILES ON)

# tavrino-scan.html, the tool in a page, beside the program when the web tree has made it.
set(TAVRINO_SCAN_PAGE ${PROJECT_SOURCE_DIR}/build/web/tavrino-scan/web/tavrino-scan.html
    CACHE FILEPATH "tavrino-scan.html of the web tree, for the packages and its tests")
if(EXISTS ${TAVRINO_SCAN_PAGE})
    set(TAVRINO_PACKAGE_PAGE ${TAVRINO_SCAN_PAGE})
else()
    message(STATUS "No tavrino-scan.html at ${TAVRINO_SCAN_PAGE}: the packages go without it "
                   "(the web tree makes it)")
endif()

if(TAVRINO_PLATFORM STREQUAL "host")
    include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsZip.cmake)
endif()
include(CPack)
