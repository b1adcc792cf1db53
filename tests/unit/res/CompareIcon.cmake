# Makes the icon from its picture and compares it with the committed one, byte for byte.
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${PICTURE} ${OUTPUT} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "make-icon.py failed on ${PICTURE}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${COMMITTED} is not what ${PICTURE} makes; regenerate it with "
                        "make-icon.py")
endif()
