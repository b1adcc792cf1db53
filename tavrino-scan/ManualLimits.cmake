# The limits of the engine and the tool as the manual states them: each read from the constant
# in the source that sets it (const TYPE kName = EXPRESSION;), as a number with thousands
# separated by commas.
function(tavrino_read_constant variable file name)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${file} lines REGEX "const [A-Za-z_: ]+ ${name} = ")
    if(NOT lines MATCHES "${name} = ([0-9a-z <*]+)")
        message(FATAL_ERROR "no constant ${name} in ${file}")
    endif()
    # The only suffix the constants use.
    string(REPLACE "ull" "" expression "${CMAKE_MATCH_1}")
    math(EXPR value "${expression}")
    set(${variable} ${value} PARENT_SCOPE)
endfunction()

function(tavrino_with_commas variable number)
    set(text "${number}")
    while(text MATCHES "^([0-9]+)([0-9][0-9][0-9])(,.*)?$")
        set(text "${CMAKE_MATCH_1},${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    endwhile()
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

tavrino_read_constant(line_units engine/include/engine/RegFile.h kMostLineUnits)
tavrino_read_constant(includes_read engine/include/engine/RegFile.h kMostIncludesRead)
tavrino_read_constant(included_bytes engine/include/engine/RegFile.h kMostIncludedBytes)
tavrino_read_constant(include_depth engine/include/engine/RegFile.h kMostIncludeDepth)
tavrino_read_constant(if_depth engine/src/RegFileConditions.h kMostIfDepth)
tavrino_read_constant(path_units engine/src/RegFileIncludes.cpp kMostPathUnits)
tavrino_read_constant(shown_units engine/src/RegFileIncludes.cpp kShownUnits)
tavrino_read_constant(key_depth engine/src/RegistryPath.h kMostKeyDepth)
tavrino_read_constant(pattern_units tavrino-scan/text/NamePattern.h kMostPatternUnits)

tavrino_with_commas(TAVRINO_MOST_LINE_UNITS ${line_units})
tavrino_with_commas(TAVRINO_MOST_INCLUDES_READ ${includes_read})
math(EXPR TAVRINO_MOST_INCLUDED_MIB "${included_bytes} / 1048576")
set(TAVRINO_MOST_INCLUDE_DEPTH ${include_depth})
set(TAVRINO_MOST_IF_DEPTH ${if_depth})
tavrino_with_commas(TAVRINO_MOST_PATH_UNITS ${path_units})
set(TAVRINO_SHOWN_PATH_UNITS ${shown_units})
set(TAVRINO_MOST_KEY_DEPTH ${key_depth})
set(TAVRINO_MOST_PATTERN_UNITS ${pattern_units})

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/limits.txt
    "${TAVRINO_MOST_LINE_UNITS} UTF-16 units\n"
    "${TAVRINO_MOST_INCLUDES_READ} files, ${TAVRINO_MOST_INCLUDED_MIB} MiB\n"
    "at most ${TAVRINO_MOST_INCLUDE_DEPTH} files\n"
    "IF blocks ${TAVRINO_MOST_IF_DEPTH}\n"
    "${TAVRINO_MOST_PATH_UNITS} UTF-16 units\n"
    "first ${TAVRINO_SHOWN_PATH_UNITS} units\n"
    "${TAVRINO_MOST_KEY_DEPTH} levels\n"
    "${TAVRINO_MOST_PATTERN_UNITS} UTF-16 units\n")
