# The program: tavrino.exe for desktop Win32 and for the device. The host build has no
# program, only the libraries its tests link.
if(TAVRINO_PLATFORM STREQUAL "host")
    return()
endif()

add_executable(tavrino WIN32 ${CMAKE_CURRENT_LIST_DIR}/WinMain.cpp)
target_compile_options(tavrino PRIVATE ${TAVRINO_WARNINGS} ${TAVRINO_PRODUCT_DIALECT})
target_include_directories(tavrino PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tavrino PRIVATE tavrino_resources tavrino_platform)

if(TAVRINO_PLATFORM STREQUAL "win32")
    # UTF-16 entry point; WIN32 above makes it a GUI program (-mwindows), and the toolchain
    # links the compiler's runtime statically.
    target_link_options(tavrino PRIVATE -municode)
elseif(TAVRINO_PLATFORM STREQUAL "device")
    # The device has the real Pocket PC shell and common controls.
    target_link_libraries(tavrino PRIVATE aygshell commctrl ole32)
endif()
