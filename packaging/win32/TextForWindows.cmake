# Writes the text file INPUT as OUTPUT for Windows: UTF-8 after a byte order mark, which tells
# Notepad the encoding, and lines that end in CRLF. Given GROFF, INPUT is a man page, set as
# plain text first, without hyphenation or emphasis, with the page's Windows parts (windows=1).
if(GROFF)
    execute_process(COMMAND ${GROFF} -man -Tutf8 -rHY=0 -rwindows=1 -P-c -P-b -P-o -P-u ${INPUT}
        RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE errors)
    if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${GROFF} on ${INPUT}: status ${status}\n${errors}")
    endif()
else()
    file(READ ${INPUT} text)
endif()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 byte_order_mark)
file(WRITE ${OUTPUT} "${byte_order_mark}${text}")
