# Modules the host/base tests load, built into the build tree only: a plug-in with a deliverable's
# file name, its English language resource module in the folder "1033" beside it, and a module in
# "2052" that lacks the string-table export. The test program finds them through KX_TEST_MODULE_DIR.
if(NOT TARGET host_base_tests)
    return()
endif()

set(kxTestModuleDir ${CMAKE_CURRENT_BINARY_DIR}/base/test-modules)
set(kxTestModuleSources ${CMAKE_CURRENT_LIST_DIR}/modules)

add_library(host_test_kx_sample MODULE ${kxTestModuleSources}/kx_sample.cpp)
target_link_libraries(host_test_kx_sample PRIVATE host)
target_link_options(host_test_kx_sample PRIVATE ${KX_NO_UNDEFINED})
set_target_properties(host_test_kx_sample PROPERTIES
    OUTPUT_NAME KxSample PREFIX "" SUFFIX ".arx"
    LIBRARY_OUTPUT_DIRECTORY ${kxTestModuleDir})

# A language module needs only the host's headers, nothing of it at run time.
function(kx_add_test_language_module target source languageId)
    add_library(${target} MODULE ${source})
    target_include_directories(${target} PRIVATE
        $<TARGET_PROPERTY:host,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_options(${target} PRIVATE ${KX_NO_UNDEFINED})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME KxSample PREFIX "" SUFFIX ".dll"
        LIBRARY_OUTPUT_DIRECTORY ${kxTestModuleDir}/${languageId})
endfunction()
kx_add_test_language_module(host_test_kx_sample_1033 ${kxTestModuleSources}/kx_sample_1033.cpp 1033)
kx_add_test_language_module(host_test_kx_sample_2052
    ${kxTestModuleSources}/kx_sample_without_table.cpp 2052)

add_dependencies(host_base_tests
    host_test_kx_sample host_test_kx_sample_1033 host_test_kx_sample_2052)
kx_test_path(host_base_tests KX_TEST_MODULE_DIR "${kxTestModuleDir}")
