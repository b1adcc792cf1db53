# The zip of the win32 build BUILD (VERSION): made by cpack, unpacked, it holds one folder
# tavrino-scan-VERSION-win32 with tavrino-scan.exe, which runs from there under EMULATOR (a
# ;-list) and lists the sample SAMPLE as EXPECTED has it byte for byte, the manual
# tavrino-scan.txt with every option of the program's --help, set as Windows' manual, and the
# licence (LICENSE) as LICENSE.txt, and the page PAGE as it is, when one is given. Works in a
# folder of its own.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckFolder.cmake)

run(cpack -G ZIP --config ${BUILD}/CPackConfig.cmake -B ${work})
set(name tavrino-scan-${VERSION}-win32)
if(NOT EXISTS ${work}/${name}.zip)
    fail("cpack made no ${name}.zip")
endif()
file(MAKE_DIRECTORY ${work}/unpacked)
run(${CMAKE_COMMAND} -E chdir ${work}/unpacked ${CMAKE_COMMAND} -E tar xf ${work}/${name}.zip)
file(GLOB_RECURSE files RELATIVE ${work}/unpacked ${work}/unpacked/*)
list(SORT files)
set(wanted ${name}/LICENSE.txt ${name}/tavrino-scan.exe ${name}/tavrino-scan.txt)
if(PAGE)
    set(wanted ${name}/LICENSE.txt ${name}/tavrino-scan.exe ${name}/tavrino-scan.html
        ${name}/tavrino-scan.txt)
endif()
if(NOT files STREQUAL wanted)
    fail("the zip holds ${files}, not ${wanted}")
endif()
set(folder ${work}/unpacked/${name})
if(PAGE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${folder}/tavrino-scan.html ${PAGE}
        RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        fail("the zip's tavrino-scan.html is not ${PAGE}")
    endif()
endif()

run(${EMULATOR} ${folder}/tavrino-scan.exe --version)
string(FIND "${out}" "tavrino-scan ${VERSION}\n" at)
if(NOT at EQUAL 0)
    fail("the zip's program is not of version ${VERSION}: ${out}")
endif()
execute_process(COMMAND ${EMULATOR} ${folder}/tavrino-scan.exe --table ${SAMPLE}
    OUTPUT_FILE ${work}/table.txt RESULT_VARIABLE status)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${work}/table.txt ${EXPECTED}
    RESULT_VARIABLE different)
if(NOT status EQUAL 0 OR NOT different EQUAL 0)
    fail("the zip's program (status ${status}) does not list ${SAMPLE} as ${EXPECTED} has it")
endif()

# Both texts open in Notepad as UTF-8, with Windows' line ends.
foreach(text tavrino-scan.txt LICENSE.txt)
    file(READ ${folder}/${text} bytes HEX)
    if(NOT bytes MATCHES "^efbbbf" OR NOT bytes MATCHES "0d0a$" OR
       bytes MATCHES "^(..)*([^0].|0[^d])0a")
        fail("${text} is not UTF-8 after a byte order mark with CR LF line ends")
    endif()
endforeach()
run(${EMULATOR} ${folder}/tavrino-scan.exe --help)
set(help "${out}")
file(READ ${folder}/tavrino-scan.txt manual)
string(REGEX MATCHALL "(^|[ ,])--?[A-Za-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(option ${options} "EXAMPLES" "FORMATS" "EXIT STATUS" "tavrino-scan --table device.reg")
    string(REGEX REPLACE "^[ ,]" "" option "${option}")
    string(FIND "${manual}" "${option}" at)
    if(at EQUAL -1)
        fail("the manual does not have ${option}")
    endif()
endforeach()
# Windows' own manual: cmd.exe's quotes and paths, Windows' temporary folder and Ctrl+C, none
# of the Linux page's parts.
foreach(part "--match=\"COM[1-3]:\"" "%TEMP%" "Ctrl+C" "--%" "exports\\*.reg" "--bom" "/?")
    string(FIND "${manual}" "${part}" at)
    if(at EQUAL -1)
        fail("the manual does not have ${part}")
    endif()
endforeach()
foreach(part "TMPDIR" "SIGPIPE" "man tavrino-scan" "/src/" "='" "exports/")
    string(FIND "${manual}" "${part}" at)
    if(NOT at EQUAL -1)
        fail("the manual has the Linux page's ${part}")
    endif()
endforeach()
file(READ ${LICENSE} licence HEX)
file(READ ${folder}/LICENSE.txt licence_text HEX)
string(REPLACE "0d0a" "0a" licence_text "${licence_text}")
if(NOT licence_text STREQUAL "efbbbf${licence}")
    fail("LICENSE.txt is not the licence")
endif()
file(REMOVE_RECURSE ${work})
