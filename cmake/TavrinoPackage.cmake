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

if(TAVRINO_PLATFORM STREQUAL "host")
    include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsZip.cmake)
endif()
include(CPack)
