# kx_header_check: each public header of the host and the suite's libraries compiled alone, in a
# file of its own, without the precompiled headers and without unity batches, then checked by
# cmake/header_check.h. A header that is not self-contained, or lets a heavy library's header into
# everything that includes it, fails. Built on request (./kx headers, and in CI), not with the tree.
set(kxHeaderCheckDir ${CMAKE_BINARY_DIR}/header-check)
file(GLOB_RECURSE kxPublicHeaders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/host/*.h ${PROJECT_SOURCE_DIR}/hostutil/*.h
    ${PROJECT_SOURCE_DIR}/kxcomn/*.h)
# Module-private headers (detail/) and test support are not part of any interface.
list(FILTER kxPublicHeaders EXCLUDE REGEX "(^|/)(tests|detail)/")

set(kxHeaderCheckSources)
foreach(header ${kxPublicHeaders})
    string(MAKE_C_IDENTIFIER ${header} stem)
    set(source ${kxHeaderCheckDir}/${stem}.cpp)
    file(CONFIGURE OUTPUT ${source}
        CONTENT "#include \"${header}\"\n#include \"cmake/header_check.h\"\n" @ONLY)
    list(APPEND kxHeaderCheckSources ${source})
endforeach()

add_library(kx_header_check OBJECT EXCLUDE_FROM_ALL ${kxHeaderCheckSources})
target_include_directories(kx_header_check PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/include)
# Plain compiles: whether a header stands alone does not depend on the sanitizers.
set_target_properties(kx_header_check PROPERTIES
    UNITY_BUILD OFF
    COMPILE_OPTIONS "-Wall;-Wextra")
