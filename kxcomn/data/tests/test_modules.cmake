# The English language module of KxComn, built for the tests into the folder "1033" beside the
# library, where the library looks for it.
if(NOT TARGET kxcomn_data_tests)
    return()
endif()

get_target_property(kxcomnLibraryDir KxComn LIBRARY_OUTPUT_DIRECTORY)
if(NOT kxcomnLibraryDir)
    set(kxcomnLibraryDir ${CMAKE_CURRENT_BINARY_DIR})
endif()

# A language module needs only the host's headers, nothing of it at run time.
add_library(kxcomn_test_language_1033 MODULE ${CMAKE_CURRENT_LIST_DIR}/modules/kxcomn_1033.cpp)
target_include_directories(kxcomn_test_language_1033 PRIVATE
    $<TARGET_PROPERTY:host,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_options(kxcomn_test_language_1033 PRIVATE ${KX_NO_UNDEFINED})
set_target_properties(kxcomn_test_language_1033 PROPERTIES
    OUTPUT_NAME KxComn PREFIX "" SUFFIX ".dll"
    LIBRARY_OUTPUT_DIRECTORY ${kxcomnLibraryDir}/1033)

add_dependencies(kxcomn_data_tests kxcomn_test_language_1033)
kx_test_path(kxcomn_data_tests KX_TEST_LIBRARY_DIR "${kxcomnLibraryDir}")
