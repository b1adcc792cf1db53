# Fails when PROGRAM holds any part of the tests' platform (namespace fake: the call log,
# scripted answers, the test side of the registry), as NM lists its symbols.
execute_process(COMMAND ${NM} -C ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE symbols
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${PROGRAM}: ${errors}")
endif()
string(REGEX MATCHALL "fake::[A-Za-z_]+" found "${symbols}")
if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${PROGRAM} holds the tests' platform: ${found}")
endif()
