# The program the process launcher's tests start, built into the build tree only; the test program
# finds it through KX_TEST_CHILD_PROBE.
if(NOT TARGET host_base_tests)
    return()
endif()

add_executable(host_test_child_probe ${CMAKE_CURRENT_LIST_DIR}/programs/child_probe.cpp)
set_target_properties(host_test_child_probe PROPERTIES
    OUTPUT_NAME child_probe
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/base/test-programs)
add_dependencies(host_base_tests host_test_child_probe)
kx_test_path(host_base_tests KX_TEST_CHILD_PROBE "$<TARGET_FILE:host_test_child_probe>")
