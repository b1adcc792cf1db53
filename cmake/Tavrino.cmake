# Which of the three builds this is: the toolchain decides, the sources never ask.
#   host   - the machine's compiler against platform/host (the default)
#   win32  - i686-w64-mingw32 against real Win32 and platform/desktop (cmake/mingw-i686.cmake)
#   device - a Windows CE SDK's compiler (not built here)
#   web    - emscripten: tavrino-scan and its page, on the engine alone (cmake/emscripten.cmake)
if(CMAKE_SYSTEM_NAME STREQUAL "WindowsCE")
    set(TAVRINO_PLATFORM device)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    set(TAVRINO_PLATFORM win32)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
    set(TAVRINO_PLATFORM web)
else()
    set(TAVRINO_PLATFORM host)
endif()
message(STATUS "Tavrino platform: ${TAVRINO_PLATFORM}")

set(CMAKE_CXX_EXTENSIONS OFF)

if(TAVRINO_PLATFORM STREQUAL "device")
    set(warnings /W4 /WX)
else()
    set(warnings -Wall -Wextra -Werror)
endif()

# The two dialects of the tree, each a target that a library or program links privately.
# Product code is device code: the win32 build holds it to the device compilers' C++03. On the
# host the stand-in's WCHAR is char16_t, which needs C++11, so there it is C++17 like the rest.
add_library(tavrino_device_dialect INTERFACE)
target_compile_options(tavrino_device_dialect INTERFACE ${warnings})
if(TAVRINO_PLATFORM STREQUAL "win32")
    target_compile_options(tavrino_device_dialect INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-std=c++03>)
elseif(TAVRINO_PLATFORM STREQUAL "host")
    target_compile_features(tavrino_device_dialect INTERFACE cxx_std_17)
endif()

# Tests, tools, the engine and the stand-ins.
add_library(tavrino_modern INTERFACE)
target_compile_options(tavrino_modern INTERFACE ${warnings})
target_compile_features(tavrino_modern INTERFACE cxx_std_17)

if(TAVRINO_PLATFORM STREQUAL "host")
    option(TAVRINO_SANITIZE "Build the host tree with AddressSanitizer and UBSan" ON)
    if(TAVRINO_SANITIZE)
        add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)
        add_link_options(-fsanitize=address,undefined)
    endif()
endif()

if(TAVRINO_PLATFORM STREQUAL "win32")
    add_compile_definitions(UNICODE _UNICODE)
endif()
# emscripten leaves out catching exceptions unless asked, and the tool catches them.
if(TAVRINO_PLATFORM STREQUAL "web")
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
endif()

# The Pocket PC shell's layouts, which both stand-ins of the shell declare alike.
add_library(tavrino_pocketpc_layouts INTERFACE)
target_include_directories(tavrino_pocketpc_layouts INTERFACE
    ${PROJECT_SOURCE_DIR}/platform/pocketpc/include)

# What the product code is compiled against: the tree's Win32 declarations (on the host the
# stand-in's, on win32 Windows' own with the desktop's shell headers, on the device the
# SDK's). Which functions answer them is the program's choice: each executable links one of
# tavrino_recording_platform (host), tavrino_desktop_platform (win32),
# tavrino_device_platform (device) or tavrino_engine_platform (a program on the engine).
add_library(tavrino_platform INTERFACE)
target_link_libraries(tavrino_platform INTERFACE tavrino_pocketpc_layouts)

# The device has the real Pocket PC shell and common controls.
if(TAVRINO_PLATFORM STREQUAL "device")
    add_library(tavrino_device_platform INTERFACE)
    target_link_libraries(tavrino_device_platform INTERFACE aygshell commctrl ole32)
endif()

# Product code includes its headers by folder ("ports/PortList.h"); each library publishes a
# folder of the build's that holds its own source folder and nothing else.
function(tavrino_publish_folder name folder)
    set(published ${PROJECT_BINARY_DIR}/published/${name})
    get_filename_component(link ${folder} NAME)
    if(NOT EXISTS ${published}/${link})
        file(MAKE_DIRECTORY ${published})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${published}/${link} SYMBOLIC)
    endif()
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${name} INTERFACE ${published})
    else()
        target_include_directories(${name} PUBLIC ${published})
    endif()
endfunction()

# A library of product code (ports/, app/, ui/).
function(tavrino_product_library name folder)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC tavrino_platform tavrino_resource_ids
                                  PRIVATE tavrino_device_dialect)
    tavrino_publish_folder(${name} ${folder})
endfunction()
