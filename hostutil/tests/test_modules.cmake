# The English language module of HostUtil, built for the tests into the folder "1033" beside the
# library, where the library looks for it. The test program finds that folder through
# KX_TEST_LIBRARY_DIR.
if(NOT TARGET hostutil_tests)
    return()
endif()

get_target_property(hostutilLibraryDir HostUtil LIBRARY_OUTPUT_DIRECTORY)
if(NOT hostutilLibraryDir)
    set(hostutilLibraryDir ${CMAKE_CURRENT_BINARY_DIR})
endif()

# A language module needs only the host's headers, nothing of it at run time.
add_library(hostutil_test_language_1033 MODULE
    ${CMAKE_CURRENT_LIST_DIR}/modules/hostutil_1033.cpp)
target_include_directories(hostutil_test_language_1033 PRIVATE
    $<TARGET_PROPERTY:host,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_options(hostutil_test_language_1033 PRIVATE ${KX_NO_UNDEFINED})
set_target_properties(hostutil_test_language_1033 PROPERTIES
    OUTPUT_NAME HostUtil PREFIX "" SUFFIX ".dll"
    LIBRARY_OUTPUT_DIRECTORY ${hostutilLibraryDir}/1033)

add_dependencies(hostutil_tests hostutil_test_language_1033)
kx_test_path(hostutil_tests KX_TEST_LIBRARY_DIR "${hostutilLibraryDir}")

# A plug-in showing a palette, for the tests that drive it from a hostcad script.
if(TARGET hostcad)
    add_library(KxPalettePlugin MODULE ${CMAKE_CURRENT_LIST_DIR}/modules/kx_palette_plugin.cpp)
    set_target_properties(KxPalettePlugin PROPERTIES PREFIX "" SUFFIX ".arx")
    target_link_libraries(KxPalettePlugin PRIVATE HostUtil host)
    target_link_options(KxPalettePlugin PRIVATE ${KX_NO_UNDEFINED})
    kx_test_path(hostutil_tests KX_HOSTCAD_PATH "$<TARGET_FILE:hostcad>")
    kx_test_path(hostutil_tests KX_PALETTE_PLUGIN_PATH "$<TARGET_FILE:KxPalettePlugin>")
    add_dependencies(hostutil_tests hostcad KxPalettePlugin)
endif()

# The host's test plug-in with an entity class of its own and an exploding export, for the drag's
# custom-object segments.
if(TARGET host_test_kx_duct)
    add_dependencies(hostutil_tests host_test_kx_duct)
    kx_test_path(hostutil_tests KX_TEST_DUCT_MODULE "$<TARGET_FILE:host_test_kx_duct>")
endif()
