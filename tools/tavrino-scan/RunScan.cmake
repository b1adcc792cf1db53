# Runs tavrino-scan with ARGUMENTS (a ;-list), under EMULATOR when it names one (valgrind), and
# compares its exit status with EXPECTED_STATUS and, when EXPECTED_OUTPUT names a file, its
# standard output with that file.
execute_process(COMMAND ${EMULATOR} ${SCAN} ${ARGUMENTS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status STREQUAL EXPECTED_STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\nstderr:\n${errors}")
endif()
if(EXPECTED_OUTPUT)
    file(READ ${EXPECTED_OUTPUT} expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "output:\n${output}\nexpected:\n${expected}")
    endif()
elseif(NOT EXPECTED_STATUS STREQUAL "0" AND errors STREQUAL "")
    message(FATAL_ERROR "exit status ${status} without a message on stderr")
endif()
