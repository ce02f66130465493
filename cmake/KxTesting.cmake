# Test helpers: one GoogleTest executable per module folder, run by CTest as a few shards each.
# A shard is one process that runs every case of its slice in turn, so the run does not start one
# sanitized process per case; the cases of a program therefore must not depend on their order
# (each one starts from the libraries' reset state, see tools/testing/process_state_reset.cpp).

# Every test writes only below this folder, one subfolder per test program. Its name holds a dot,
# a blank and Japanese characters, as users' folders do, so code that splits a path at its last dot
# or passes it unquoted fails in every run.
set(KX_TEST_OUTPUT_ROOT "${CMAKE_BINARY_DIR}/test-output/run.1 試験")
# Where a test that audits its own drawings marks each content it found clean, so the audit of
# every written drawing at the end of the run does not read it again (tools/audit_dxf.py).
set(KX_AUDITED_DRAWINGS "${KX_TEST_OUTPUT_ROOT}/audited-drawings")

# Linked into every program of ours that runs under the sanitizers: the leak checker's
# suppressions and the sanitizers' default options.
set(KX_SANITIZER_OPTIONS ${PROJECT_SOURCE_DIR}/tools/sanitizer/sanitizer_options.cpp)
# Linked into every test program: its own host root below its output folder.
set(KX_TEST_HOST_ROOT ${PROJECT_SOURCE_DIR}/tools/testing/test_host_root.cpp)
# Linked into every test program: the libraries' process-wide state reset before each case.
set(KX_TEST_STATE_RESET ${PROJECT_SOURCE_DIR}/tools/testing/process_state_reset.cpp)
# Linked into every test program: its folders, read from "<program>.paths".
set(KX_TEST_PATHS ${PROJECT_SOURCE_DIR}/tools/testing/test_paths.cpp)
# Linked into every test program: a passed case's copies of the sample installation shed the
# files it left as they were.
set(KX_TEST_SAMPLE_CLEANUP ${PROJECT_SOURCE_DIR}/tools/testing/sample_copy_cleanup.cpp)

# kx_test_path(TARGET NAME FOLDER): the test program TARGET sees FOLDER as the macro NAME (a
# const char*). The folder goes to the paths file written beside the program rather than into the
# compile line, which must stay the same in every checkout for the compiler cache to hit.
function(kx_test_path target name folder)
    set_property(TARGET ${target} APPEND PROPERTY KX_TEST_PATHS "${name}=${folder}")
    target_compile_definitions(${target} PRIVATE "${name}=kx::testing::TestPath(\"${name}\")")
endfunction()

# Shards per test program: enough that the biggest programs keep every core busy, and no more,
# since each shard starts the program again. The cores are those this process may run on (nproc
# follows the affinity mask, as `taskset` sets it), at least four so that on two cores the
# programs' shards still interleave.
execute_process(COMMAND nproc OUTPUT_VARIABLE kxUsableCores OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE kxNprocResult ERROR_QUIET)
if(NOT kxNprocResult EQUAL 0 OR NOT kxUsableCores MATCHES "^[0-9]+$")
    cmake_host_system_information(RESULT kxUsableCores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
if(kxUsableCores LESS 4)
    set(kxUsableCores 4)
endif()
set(KX_TEST_SHARDS ${kxUsableCores} CACHE STRING "CTest entries per test program")
# Seconds one shard may run before CTest stops it and reports it as failed.
set(KX_TEST_TIMEOUT 300 CACHE STRING "Timeout of one test shard, in seconds")

# Files per unity batch of a test program: each test file is small beside the headers it pulls in,
# and four batches of 8 duct tests cost 58 s where one of 32 costs 38 s; batches of 48 take about
# 29% less compile time over all test programs than batches of 24. A batch of 48 needs about 1 GB
# to compile under the sanitizers. Larger batches bring more file-local names together: name them
# after their file.
set(KX_TEST_BATCH_SIZE 48 CACHE STRING "Test sources per unity batch")

# The test programs' own sources (cases, fixtures, the test support) are compiled with lighter
# sanitizer instrumentation than the product code they call, which keeps every check: no stack
# instrumentation of the address sanitizer and no null-pointer or alignment checks on every member
# access. A test batch's thousands of assertion expansions made these about 40% of its compile
# time (19 s against 11 s for a batch of duct tests); heap errors, leaks and the arithmetic, bounds
# and type checks stay on in the test code too, and a null access still stops the case.
set(KX_TEST_COMPILE_OPTIONS)
# With line tables only in the tree, the test programs' own sources carry none: a failed assertion
# names its file and line itself, and a report's frames in test code still name their case, while
# the product code's frames keep their lines (a sixth less compile time of a test batch).
# KX_DEBUG_INFO=full gives the tests the debugger's information as everything else.
if(KX_DEBUG_INFO STREQUAL "lines")
    list(APPEND KX_TEST_COMPILE_OPTIONS -g0)
endif()
if(KX_SANITIZERS)
    list(APPEND KX_TEST_COMPILE_OPTIONS -fno-sanitize=null,alignment)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        list(APPEND KX_TEST_COMPILE_OPTIONS "SHELL:-mllvm -asan-stack=0")
    else()
        list(APPEND KX_TEST_COMPILE_OPTIONS "SHELL:--param asan-stack=0")
    endif()
endif()

# The precompiled header of every test program: GoogleTest and the standard headers the tests use
# most, compiled once for all of them rather than once a program (about a second each). Its holder
# compiles as a test program's sources do: code for a position-independent executable, which a
# precompiled header must agree on with its users, and test_paths.h first. The macros each program
# defines are left out of it: a user may define more than its header was made with.
if(KX_BUILD_TESTS)
    add_library(kx_test_pch OBJECT ${PROJECT_SOURCE_DIR}/tools/testing/test_pch.cpp)
    set_target_properties(kx_test_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF UNITY_BUILD OFF)
    target_compile_options(kx_test_pch PRIVATE -fPIE ${KX_TEST_COMPILE_OPTIONS}
        -include ${PROJECT_SOURCE_DIR}/tools/testing/test_paths.h)
    target_link_libraries(kx_test_pch PRIVATE GTest::gtest)
    target_precompile_headers(kx_test_pch PRIVATE <gtest/gtest.h> ${KX_PCH_STANDARD_HEADERS})
endif()

# kx_add_gtest(NAME name SOURCES ... [LIBS ...] [DATA_DIR dir])
function(kx_add_gtest)
    cmake_parse_arguments(ARG "" "NAME;DATA_DIR" "SOURCES;LIBS" ${ARGN})
    if(NOT KX_BUILD_TESTS)
        return()
    endif()
    add_executable(${ARG_NAME} ${ARG_SOURCES} ${KX_SANITIZER_OPTIONS} ${KX_TEST_HOST_ROOT}
                               ${KX_TEST_STATE_RESET} ${KX_TEST_PATHS} ${KX_TEST_SAMPLE_CLEANUP})
    target_compile_options(${ARG_NAME} PRIVATE ${KX_TEST_COMPILE_OPTIONS}
        -include ${PROJECT_SOURCE_DIR}/tools/testing/test_paths.h)
    file(GENERATE OUTPUT "$<TARGET_FILE:${ARG_NAME}>.paths"
         CONTENT "$<TARGET_GENEX_EVAL:${ARG_NAME},$<JOIN:$<TARGET_PROPERTY:${ARG_NAME},KX_TEST_PATHS>,\n>>\n")
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    # The reset before each case covers every library of ours the program links.
    foreach(lib host HostUtil KxComn)
        if(lib IN_LIST ARG_LIBS)
            string(TOUPPER ${lib} upper)
            target_compile_definitions(${ARG_NAME} PRIVATE KX_TEST_LINKS_${upper})
        endif()
    endforeach()
    set(outDir "${KX_TEST_OUTPUT_ROOT}/${ARG_NAME}")
    kx_test_path(${ARG_NAME} KX_TEST_OUTPUT_DIR "${outDir}")
    kx_test_path(${ARG_NAME} KX_SAMPLE_DATA_DIR "${PROJECT_SOURCE_DIR}/data")
    if(ARG_DATA_DIR)
        kx_test_path(${ARG_NAME} KX_TEST_DATA_DIR "${ARG_DATA_DIR}")
    endif()
    target_precompile_headers(${ARG_NAME} REUSE_FROM kx_test_pch)
    set_target_properties(${ARG_NAME} PROPERTIES UNITY_BUILD_BATCH_SIZE ${KX_TEST_BATCH_SIZE})
    # GoogleTest splits the cases by GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX. The whole output of a
    # failing shard goes to the log (--output-on-failure), with "[  FAILED  ] Suite.Case" lines.
    math(EXPR lastShard "${KX_TEST_SHARDS} - 1")
    foreach(shard RANGE ${lastShard})
        set(entry ${ARG_NAME}/${shard})
        add_test(NAME ${entry} COMMAND ${ARG_NAME} --gtest_color=no)
        set_tests_properties(${entry} PROPERTIES
            ENVIRONMENT "KX_TEST_OUTPUT_DIR=${outDir};GTEST_TOTAL_SHARDS=${KX_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}"
            LABELS ${ARG_NAME}
            TIMEOUT ${KX_TEST_TIMEOUT}
            FIXTURES_REQUIRED "kx_test_outputs;${ARG_NAME}_outputs")
    endforeach()
    # The program's drawings are audited as soon as its last shard ends, beside the tests still
    # running, and marked clean; the audit at the end of the run then reads only what is left.
    add_test(NAME ${ARG_NAME}/audit
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/audit_dxf.py --mark-clean "${outDir}")
    set_tests_properties(${ARG_NAME}/audit PROPERTIES
        ENVIRONMENT "KX_AUDITED_DRAWINGS=${KX_AUDITED_DRAWINGS}"
        LABELS ${ARG_NAME}
        FIXTURES_CLEANUP ${ARG_NAME}_outputs
        FIXTURES_REQUIRED kx_test_outputs)
endfunction()

# Every test writes its drawings below KX_TEST_OUTPUT_ROOT. The setup empties it; the cleanup
# audits every DXF left there with an independent reader, once for the whole run.
if(KX_BUILD_TESTS)
    add_test(NAME kx_clear_test_outputs
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${KX_TEST_OUTPUT_ROOT}")
    set_tests_properties(kx_clear_test_outputs PROPERTIES FIXTURES_SETUP kx_test_outputs)
    add_test(NAME kx_audit_written_dxf
        COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/audit_dxf.py "${KX_TEST_OUTPUT_ROOT}")
    set_tests_properties(kx_audit_written_dxf PROPERTIES FIXTURES_CLEANUP kx_test_outputs
        ENVIRONMENT "KX_AUDITED_DRAWINGS=${KX_AUDITED_DRAWINGS}")
endif()
