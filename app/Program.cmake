# The program's entry and start-up, as objects: the host tests link them, and so does
# tavrino.exe for desktop Win32 and for the device. An archive would not do, since the
# runtime's start-up code that calls the entry function is linked after the archives.
add_library(tavrino_entry OBJECT
    ${CMAKE_CURRENT_LIST_DIR}/RunApplication.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinMain.cpp)
target_link_libraries(tavrino_entry PUBLIC tavrino_ui PRIVATE tavrino_device_dialect)

if(TAVRINO_PLATFORM STREQUAL "host")
    return()
endif()

add_executable(tavrino WIN32 $<TARGET_OBJECTS:tavrino_entry>)
target_link_libraries(tavrino PRIVATE tavrino_ui tavrino_resources)

if(TAVRINO_PLATFORM STREQUAL "win32")
    target_link_libraries(tavrino PRIVATE tavrino_desktop_platform)
    # UTF-16 entry point; WIN32 above makes it a GUI program (-mwindows), and the toolchain
    # links the compiler's runtime statically.
    target_link_options(tavrino PRIVATE -municode)
else()
    target_link_libraries(tavrino PRIVATE tavrino_device_platform)
endif()
