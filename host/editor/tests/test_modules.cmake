# Plug-ins built into the build tree only, for the editor tests, which find each through the path
# named beside it; other test programs may use $<TARGET_FILE:host_test_...> the same way.
#   KxTestDuct.arx (KX_TEST_DUCT_MODULE): an entity class of its own and an exploding export.
#   KxTestNetLoad.arx (KX_TEST_NETLOAD_MODULE): only says it started, for NETLOAD.
#   KxTestOwnCommands.arx (KX_TEST_OWN_COMMANDS_MODULE): adds two commands of its own at Init.
if(NOT TARGET host_editor_tests)
    return()
endif()

foreach(module IN ITEMS "host_test_kx_duct;kx_test_duct;KxTestDuct;KX_TEST_DUCT_MODULE"
                        "host_test_kx_netload;kx_test_netload;KxTestNetLoad;KX_TEST_NETLOAD_MODULE"
                        "host_test_kx_own_commands;kx_test_own_commands;KxTestOwnCommands;KX_TEST_OWN_COMMANDS_MODULE")
    list(GET module 0 target)
    list(GET module 1 source)
    list(GET module 2 fileName)
    list(GET module 3 pathVariable)
    add_library(${target} MODULE ${CMAKE_CURRENT_LIST_DIR}/modules/${source}.cpp)
    target_link_libraries(${target} PRIVATE host)
    target_link_options(${target} PRIVATE ${KX_NO_UNDEFINED})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${fileName} PREFIX "" SUFFIX ".arx"
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/editor/test-modules)
    add_dependencies(host_editor_tests ${target})
    kx_test_path(host_editor_tests ${pathVariable} "$<TARGET_FILE:${target}>")
endforeach()

# Whose the commands are when a plug-in asks for the list first: a program of its own, as in the
# editor tests' program some other case always asks first.
kx_add_gtest(NAME host_command_first_use_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/first_use/command_owner_test.cpp LIBS host)
foreach(module IN ITEMS "host_test_kx_netload;KX_TEST_NETLOAD_MODULE"
                        "host_test_kx_own_commands;KX_TEST_OWN_COMMANDS_MODULE")
    list(GET module 0 target)
    list(GET module 1 pathVariable)
    add_dependencies(host_command_first_use_tests ${target})
    kx_test_path(host_command_first_use_tests ${pathVariable} "$<TARGET_FILE:${target}>")
endforeach()
