# The tavrino-scan tool through the function its program runs, a folder of tests for each of
# its folders. Included by this folder's CMakeLists.txt and, for the win32 tree, by tests/wine.
set(scan_tests ${CMAKE_CURRENT_LIST_DIR})
tavrino_unit_test(tavrino_scan_tests
    ${scan_tests}/ScanCommandTest.cpp
    ${scan_tests}/ScanCommandCallsTest.cpp
    ${scan_tests}/ScanDevicesTest.cpp
    ${scan_tests}/ShownTextTest.cpp
    ${scan_tests}/boot/BootDriversTest.cpp
    ${scan_tests}/export/RegistryExportTest.cpp
    ${scan_tests}/loading/RegistryFilesDialectTest.cpp
    ${scan_tests}/options/OptionTableTest.cpp
    ${scan_tests}/options/ScanOptionsTest.cpp
    ${scan_tests}/output/PortFieldsTest.cpp
    ${scan_tests}/output/PortOutputTest.cpp
    ${scan_tests}/scan/PortDetailsReaderTest.cpp
    ${scan_tests}/scan/PortScanNotesTest.cpp
    ${scan_tests}/selection/KeptDetailsTest.cpp
    ${scan_tests}/selection/TableOrderTest.cpp
    ${scan_tests}/text/FileNotesTest.cpp
    ${scan_tests}/text/NamePatternTest.cpp
    ${scan_tests}/text/OutputBufferTest.cpp
    ${scan_tests}/text/TextEscapesTest.cpp
)
# Signals, symbolic links and file modes: POSIX's (the win32 tree's edges have their cases).
if(TAVRINO_PLATFORM STREQUAL "host")
    target_sources(tavrino_scan_tests PRIVATE ${scan_tests}/export/CommitFaults.cpp
                                              ${scan_tests}/export/ExportTargetTest.cpp
                                              ${scan_tests}/loading/StandardInputTest.cpp
                                              ${scan_tests}/output/StandardOutputTest.cpp
                                              ${scan_tests}/system/RemovedOnSignalTest.cpp)
endif()
target_include_directories(tavrino_scan_tests PRIVATE ${scan_tests})
target_link_libraries(tavrino_scan_tests PRIVATE tavrino_scan_command ${CMAKE_DL_LIBS})
target_compile_definitions(tavrino_scan_tests PRIVATE TAVRINO_VERSION="${PROJECT_VERSION}")
