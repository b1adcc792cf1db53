# Runs tavrino-scan with ARGUMENTS (a ;-list), under EMULATOR when it names one (valgrind), in
# the folder FOLDER when given, with the file INPUT, when given, on standard input, and
# compares its exit status with EXPECTED_STATUS, when EXPECTED_OUTPUT names a file, its
# standard output with that file byte for byte (a file of its own: CMake's variables take
# CR LF as LF), and, when ERRORS_MATCH is given, its standard error with that regular
# expression.
if(INPUT)
    set(input INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND mktemp OUTPUT_VARIABLE output_file OUTPUT_STRIP_TRAILING_WHITESPACE)
if(FOLDER)
    set(folder WORKING_DIRECTORY ${FOLDER})
endif()
execute_process(COMMAND ${EMULATOR} ${SCAN} ${ARGUMENTS}
    ${input}
    ${folder}
    RESULT_VARIABLE status
    OUTPUT_FILE ${output_file}
    ERROR_VARIABLE errors)
file(READ ${output_file} output)
if(EXPECTED_OUTPUT)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output_file} ${EXPECTED_OUTPUT}
        RESULT_VARIABLE different OUTPUT_QUIET ERROR_QUIET)
endif()
file(REMOVE ${output_file})
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\nstderr:\n${errors}")
endif()
if(EXPECTED_OUTPUT)
    file(READ ${EXPECTED_OUTPUT} expected)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected}")
    endif()
elseif(NOT EXPECTED_STATUS STREQUAL "0" AND errors STREQUAL "")
    message(FATAL_ERROR "exit status ${status} without a message on stderr")
endif()
if(DEFINED ERRORS_MATCH AND NOT errors MATCHES "${ERRORS_MATCH}")
    message(FATAL_ERROR "stderr:\n${errors}\ndoes not match:\n${ERRORS_MATCH}")
endif()
