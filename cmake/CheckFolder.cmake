# For the scripts that check what a build made (cmake -P): a private folder, ${work}, which
# fail() removes, and run(COMMAND...), which fails with the command's words when it fails and
# else leaves its standard output in ${out}.
execute_process(COMMAND mktemp -d OUTPUT_VARIABLE work OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "no temporary folder")
endif()

function(fail)
    file(REMOVE_RECURSE ${work})
    message(FATAL_ERROR ${ARGN})
endfunction()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        fail("${ARGN}: status ${status}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
