# A unit test program of GoogleTest cases, each a CTest case; it links the tests' support.
# Each area's folder says what it holds.
function(tavrino_unit_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tavrino_test_support GTest::gtest_main tavrino_modern
                                          tavrino_recording_platform)
    target_compile_definitions(${name} PRIVATE TAVRINO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${TAVRINO_UNIT_TEST_PREFIX}")
endfunction()
