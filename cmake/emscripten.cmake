# The web tree: Debian's emscripten. Its JavaScript steps need Debian's node modules (acorn),
# which a node from elsewhere does not look for, so every compile and link is told where.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(TAVRINO_NODE_MODULES /usr/share/nodejs CACHE PATH "Debian's folder of node modules")
foreach(language C CXX)
    set(CMAKE_${language}_COMPILER_LAUNCHER env NODE_PATH=${TAVRINO_NODE_MODULES})
    set(CMAKE_${language}_LINKER_LAUNCHER env NODE_PATH=${TAVRINO_NODE_MODULES})
endforeach()
