# Which of the three builds this is: the toolchain decides, the sources never ask.
#   host   - the machine's compiler against platform/host (the default)
#   win32  - i686-w64-mingw32 against real Win32 and platform/desktop (cmake/mingw-i686.cmake)
#   device - a Windows CE SDK's compiler (not built here)
if(CMAKE_SYSTEM_NAME STREQUAL "WindowsCE")
    set(TAVRINO_PLATFORM device)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(TAVRINO_PLATFORM win32)
else()
    set(TAVRINO_PLATFORM host)
endif()
message(STATUS "Tavrino platform: ${TAVRINO_PLATFORM}")

if(TAVRINO_PLATFORM STREQUAL "device")
    set(TAVRINO_WARNINGS /W4 /WX)
else()
    set(TAVRINO_WARNINGS -Wall -Wextra -Werror)
endif()

# Product code is device code: the win32 build holds it to the device compilers' dialect.
if(TAVRINO_PLATFORM STREQUAL "win32")
    set(TAVRINO_PRODUCT_DIALECT -std=c++03)
elseif(TAVRINO_PLATFORM STREQUAL "host")
    # The stand-in's WCHAR is char16_t, which needs C++11; the win32 build checks C++03.
    set(TAVRINO_PRODUCT_DIALECT -std=c++17)
endif()

if(TAVRINO_PLATFORM STREQUAL "host")
    option(TAVRINO_SANITIZE "Build the host tree with AddressSanitizer and UBSan" ON)
    if(TAVRINO_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
    set(CMAKE_CXX_STANDARD 17)
    set(CMAKE_CXX_STANDARD_REQUIRED ON)
    set(CMAKE_CXX_EXTENSIONS OFF)
endif()

if(TAVRINO_PLATFORM STREQUAL "win32")
    add_compile_definitions(UNICODE _UNICODE)
endif()

# The platform the product code meets, chosen by include path and link line.
add_library(tavrino_platform INTERFACE)

# The Pocket PC shell's layouts, which both stand-ins of the shell declare alike.
add_library(tavrino_pocketpc_layouts INTERFACE)
target_include_directories(tavrino_pocketpc_layouts INTERFACE
    ${PROJECT_SOURCE_DIR}/platform/pocketpc/include)
target_link_libraries(tavrino_platform INTERFACE tavrino_pocketpc_layouts)

# A library of product code (ports/, app/, ui/).
function(tavrino_product_library name)
    add_library(${name} STATIC ${ARGN})
    target_compile_options(${name} PRIVATE ${TAVRINO_WARNINGS} ${TAVRINO_PRODUCT_DIALECT})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC tavrino_platform)
endfunction()

# Tests, tools and stand-ins may use C++17.
function(tavrino_support_target name)
    target_compile_options(${name} PRIVATE ${TAVRINO_WARNINGS})
endfunction()
