# A plug-in with an entity class of its own and an exploding export, built into the build tree
# only: KxTestDuct.arx. The editor tests find it through KX_TEST_DUCT_MODULE; other test programs
# may use $<TARGET_FILE:host_test_kx_duct> the same way.
if(NOT TARGET host_editor_tests)
    return()
endif()

add_library(host_test_kx_duct MODULE ${CMAKE_CURRENT_LIST_DIR}/modules/kx_test_duct.cpp)
target_link_libraries(host_test_kx_duct PRIVATE host)
target_link_options(host_test_kx_duct PRIVATE ${KX_NO_UNDEFINED})
set_target_properties(host_test_kx_duct PROPERTIES
    OUTPUT_NAME KxTestDuct PREFIX "" SUFFIX ".arx"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/editor/test-modules)

add_dependencies(host_editor_tests host_test_kx_duct)
kx_test_path(host_editor_tests KX_TEST_DUCT_MODULE "$<TARGET_FILE:host_test_kx_duct>")

# A plug-in that only says it started, for NETLOAD: KxTestNetLoad.arx.
add_library(host_test_kx_netload MODULE ${CMAKE_CURRENT_LIST_DIR}/modules/kx_test_netload.cpp)
target_link_libraries(host_test_kx_netload PRIVATE host)
target_link_options(host_test_kx_netload PRIVATE ${KX_NO_UNDEFINED})
set_target_properties(host_test_kx_netload PROPERTIES
    OUTPUT_NAME KxTestNetLoad PREFIX "" SUFFIX ".arx"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/editor/test-modules)
add_dependencies(host_editor_tests host_test_kx_netload)
kx_test_path(host_editor_tests KX_TEST_NETLOAD_MODULE "$<TARGET_FILE:host_test_kx_netload>")
