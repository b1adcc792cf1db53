# `cmake --build BUILD --target package`: a Debian package of what the host build installs,
# tavrino-scan and its man page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrino-scan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tavrino developers <tavrino@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "serial ports of a Windows CE device from its registry files")
set(CPACK_PACKAGE_DESCRIPTION "tavrino-scan reads registry exports of a Windows CE device, \
or a device image's .reg files, and lists the serial ports the device shows, as lines, JSON \
or CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# A 32-bit host tree builds a program for i386, whatever the machine is.
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
endif()
# The libraries the program links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
