# Test helpers: one GoogleTest executable per module folder, discovered by CTest
# before the tests run (the build itself never runs them).

# Every test writes only below this folder, one subfolder per test program. Its name holds a dot,
# a blank and Japanese characters, as users' folders do, so code that splits a path at its last dot
# or passes it unquoted fails in every run.
set(KX_TEST_OUTPUT_ROOT "${CMAKE_BINARY_DIR}/test-output/run.1 試験")

# Linked into every program of ours that runs under the leak checker.
set(KX_LEAK_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tools/sanitizer/leak_suppressions.cpp)
# Linked into every test program: its own host root below its output folder.
set(KX_TEST_HOST_ROOT ${PROJECT_SOURCE_DIR}/tools/testing/test_host_root.cpp)

# kx_add_gtest(NAME name SOURCES ... [LIBS ...] [DATA_DIR dir])
function(kx_add_gtest)
    cmake_parse_arguments(ARG "" "NAME;DATA_DIR" "SOURCES;LIBS" ${ARGN})
    if(NOT KX_BUILD_TESTS)
        return()
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES} ${KX_LEAK_SUPPRESSIONS} ${KX_TEST_HOST_ROOT})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    set(outDir "${KX_TEST_OUTPUT_ROOT}/${ARG_NAME}")
    target_compile_definitions(${ARG_NAME} PRIVATE KX_TEST_OUTPUT_DIR="${outDir}")
    if(ARG_DATA_DIR)
        target_compile_definitions(${ARG_NAME} PRIVATE KX_TEST_DATA_DIR="${ARG_DATA_DIR}")
    endif()
    target_precompile_headers(${ARG_NAME} PRIVATE <gtest/gtest.h> <string> <vector> <filesystem>)
    gtest_discover_tests(${ARG_NAME}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "KX_TEST_OUTPUT_DIR=${outDir}" LABELS ${ARG_NAME}
                   FIXTURES_REQUIRED kx_test_outputs)
endfunction()

include(GoogleTest)

# Every test writes its drawings below KX_TEST_OUTPUT_ROOT. The setup empties it; the cleanup
# audits every DXF left there with an independent reader, once for the whole run.
if(KX_BUILD_TESTS)
    add_test(NAME kx_clear_test_outputs
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${KX_TEST_OUTPUT_ROOT}")
    set_tests_properties(kx_clear_test_outputs PROPERTIES FIXTURES_SETUP kx_test_outputs)
    add_test(NAME kx_audit_written_dxf
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/audit_dxf.py "${KX_TEST_OUTPUT_ROOT}")
    set_tests_properties(kx_audit_written_dxf PROPERTIES FIXTURES_CLEANUP kx_test_outputs)
endif()
