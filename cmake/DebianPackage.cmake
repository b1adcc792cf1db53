# The Debian package of the host tree: tavrino-scan, its man page, its changelog and the
# licence as a machine-readable copyright file, as lintian checks them.
set(placeholder_maintainer "Unnamed maintainer <maintainer@placeholder.invalid>")
set(TAVRINO_PACKAGE_MAINTAINER "${placeholder_maintainer}" CACHE STRING
    "The Debian package's maintainer, NAME <ADDRESS>: whoever ships the package; the default \
is a placeholder")
if(TAVRINO_PACKAGE_MAINTAINER STREQUAL placeholder_maintainer)
    message(STATUS "Debian package maintainer: a placeholder; whoever ships the package sets "
                   "-DTAVRINO_PACKAGE_MAINTAINER='NAME <ADDRESS>'")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVRINO_PACKAGE_MAINTAINER}")
# Under the summary; Debian's lines of a description stay within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tavrino-scan reads registry exports of a Windows CE device, or a device
image's .reg files, and lists the serial ports the device shows, as lines,
JSON or CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A 32-bit host tree builds a program for i386, whatever the machine is.
if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
endif()
# The libraries the program links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The licence in Debian's copyright format: its text, each line one space in.
set(debian ${PROJECT_SOURCE_DIR}/packaging/debian)
file(READ ${debian}/copyright-header.in copyright)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
string(APPEND copyright " ${licence}\n")
if(TAVRINO_PACKAGE_PAGE)
    file(READ ${debian}/copyright-page.in page_copyright)
    string(APPEND copyright "${page_copyright}")
endif()
set(copyright_file ${PROJECT_BINARY_DIR}/packaging/copyright)
file(CONFIGURE OUTPUT ${copyright_file} CONTENT "${copyright}" @ONLY)
install(FILES ${copyright_file} DESTINATION share/doc/tavrino-scan)
if(TAVRINO_PACKAGE_PAGE)
    install(FILES ${TAVRINO_PACKAGE_PAGE} DESTINATION share/tavrino-scan)
endif()

# The changelog names the maintainer, who may be given to cpack itself (-D
# CPACK_DEBIAN_PACKAGE_MAINTAINER=...): it is written in the staging folder.
set(CPACK_PRE_BUILD_SCRIPTS ${debian}/PackageFiles.cmake)
set(CPACK_TAVRINO_DEBIAN_CHANGELOG ${debian}/changelog.in)

if(TAVRINO_TESTS)
    add_test(NAME tavrino-scan.package-lintian
        COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
            "-DMAINTAINER=Tavrino test build <tavrino-tests@example.org>"
            -P ${debian}/CheckPackage.cmake)
    set_tests_properties(tavrino-scan.package-lintian PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
