# The Debian package of the build BUILD, made with the maintainer MAINTAINER, as lintian
# judges it: no error and no warning; its changelog and its field are of the version the
# program's --version prints, its copyright file holds the licence (LICENSE). Exits with 77
# (a skip) where there is no lintian.
find_program(lintian lintian)
if(NOT lintian)
    message("no lintian (Debian package lintian): not checked")
    cmake_language(EXIT 77)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckFolder.cmake)

run(cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${work}
    -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=${MAINTAINER}")
file(GLOB deb ${work}/*.deb)
run(${lintian} --fail-on error,warning ${deb})
message("${out}")
run(dpkg-deb --field ${deb} Maintainer Version)
set(fields "${out}")
run(dpkg-deb -x ${deb} ${work}/unpacked)
set(root ${work}/unpacked/usr)
run(${root}/bin/tavrino-scan --version)
string(REGEX MATCH "^tavrino-scan ([^\n]+)" version "${out}")
set(version "${CMAKE_MATCH_1}")
run(gzip -dc ${root}/share/doc/tavrino-scan/changelog.gz)
set(changelog "${out}")
file(READ ${root}/share/doc/tavrino-scan/copyright copyright)
file(REMOVE_RECURSE ${work})

if(NOT fields STREQUAL "Maintainer: ${MAINTAINER}\nVersion: ${version}\n")
    message(FATAL_ERROR "the package's fields:\n${fields}\nnot of ${MAINTAINER} and ${version}")
endif()
if(NOT changelog MATCHES "^tavrino-scan \\(${version}\\) .*\n -- ${MAINTAINER}  ")
    message(FATAL_ERROR "the changelog is not of ${version} by ${MAINTAINER}:\n${changelog}")
endif()
# The licence's text after its title and copyright line, as Debian's format folds it: one space
# in, an empty line a ".".
file(READ ${LICENSE} licence)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n" "" licence "${licence}")
foreach(text licence copyright)
    string(REGEX REPLACE "[ \n.]+" " " ${text} "${${text}}")
endforeach()
string(FIND "${copyright}" "${licence}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the copyright file does not hold the licence:\n${copyright}")
endif()
