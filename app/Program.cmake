# The program's entry and start-up, as objects: the host tests link them, and so does
# tavrino.exe for desktop Win32 and for the device. An archive would not do, since the
# runtime's start-up code that calls the entry function is linked after the archives.
add_library(tavrino_entry OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/RunApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinMain.cpp)
target_compile_options(tavrino_entry PRIVATE ${TAVRINO_WARNINGS} ${TAVRINO_PRODUCT_DIALECT})
target_include_directories(tavrino_entry PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tavrino_entry PUBLIC tavrino_ui)

if(TAVRINO_PLATFORM STREQUAL "host")
    return()
endif()

add_executable(tavrino WIN32 $<TARGET_OBJECTS:tavrino_entry>)
target_link_libraries(tavrino PRIVATE tavrino_ui tavrino_resources tavrino_platform)

if(TAVRINO_PLATFORM STREQUAL "win32")
    # UTF-16 entry point; WIN32 above makes it a GUI program (-mwindows), and the toolchain
    # links the compiler's runtime statically.
    target_link_options(tavrino PRIVATE -municode)
elseif(TAVRINO_PLATFORM STREQUAL "device")
    # The device has the real Pocket PC shell and common controls.
    target_link_libraries(tavrino PRIVATE aygshell commctrl ole32)
endif()
