# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) in the package's staging folder, when the maintainer
# is known: the changelog with the maintainer in its trailer, compressed as Debian keeps it.
# The changelog's latest version must be the package's, which --version prints.
set(doc ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/tavrino-scan)
file(READ ${CPACK_TAVRINO_DEBIAN_CHANGELOG} changelog)
if(NOT changelog MATCHES "^tavrino-scan \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "${CPACK_TAVRINO_DEBIAN_CHANGELOG}: the latest entry is not version "
                        "${CPACK_PACKAGE_VERSION}")
endif()
string(REPLACE "@TAVRINO_PACKAGE_MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog
               "${changelog}")
file(WRITE ${doc}/changelog "${changelog}")
execute_process(COMMAND gzip -9nf ${doc}/changelog RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${doc}/changelog: status ${status}")
endif()
