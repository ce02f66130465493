# kx_header_check: each public header of the host and the suite's libraries compiled alone, in a
# file of its own, without the precompiled headers and without unity batches, then checked by
# cmake/header_check.h. A header that is not self-contained, or lets a heavy library's header into
# everything that includes it, fails. Then each module's headers once more, after every public
# header of the modules below and beside it, so that two modules cannot declare the same name in
# the same namespace (or define a macro that breaks another module's header) unnoticed: one file
# per module keeps that cheap. Built on request (./kx headers, and in CI), not with the tree.
set(kxHeaderCheckDir ${CMAKE_BINARY_DIR}/header-check)
file(GLOB_RECURSE kxPublicHeaders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/host/*.h ${PROJECT_SOURCE_DIR}/hostutil/*.h
    ${PROJECT_SOURCE_DIR}/kxcomn/*.h ${PROJECT_SOURCE_DIR}/ductform/*.h)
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

# Modules: each folder of host/, then hostutil/, kxcomn/ and ductform/ whole; subfolders
# (db/entities, drag/, data/dxf/ ...) belong to their module. A module is compiled after the
# modules of its own layer and of the layers below: host, then hostutil, then kxcomn, then
# ductform.
set(kxHeaderLayers host hostutil kxcomn ductform)
set(kxHeaderModules)
foreach(header ${kxPublicHeaders})
    if(header MATCHES "^host/([^/]+)/")
        set(module host/${CMAKE_MATCH_1})
    else()
        string(REGEX REPLACE "/.*" "" module ${header})
    endif()
    list(FIND kxHeaderModules ${module} known)
    if(known EQUAL -1)
        list(APPEND kxHeaderModules ${module})
    endif()
    string(MAKE_C_IDENTIFIER ${module} moduleId)
    list(APPEND kxModuleHeaders_${moduleId} ${header})
endforeach()

foreach(module ${kxHeaderModules})
    string(REGEX REPLACE "/.*" "" layer ${module})
    list(FIND kxHeaderLayers ${layer} layerIndex)
    string(MAKE_C_IDENTIFIER ${module} moduleId)
    set(content "// The headers of ${module} after those of the modules below and beside it.\n")
    foreach(other ${kxHeaderModules})
        string(REGEX REPLACE "/.*" "" otherLayer ${other})
        list(FIND kxHeaderLayers ${otherLayer} otherIndex)
        if(other STREQUAL module OR otherIndex GREATER layerIndex)
            continue()
        endif()
        string(MAKE_C_IDENTIFIER ${other} otherId)
        foreach(header ${kxModuleHeaders_${otherId}})
            string(APPEND content "#include \"${header}\"\n")
        endforeach()
    endforeach()
    foreach(header ${kxModuleHeaders_${moduleId}})
        string(APPEND content "#include \"${header}\"\n")
    endforeach()
    set(source ${kxHeaderCheckDir}/order/${moduleId}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "${content}" @ONLY)
    list(APPEND kxHeaderCheckSources ${source})
endforeach()

add_library(kx_header_check OBJECT EXCLUDE_FROM_ALL ${kxHeaderCheckSources})
target_include_directories(kx_header_check PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/include)
# Plain compiles: whether a header stands alone does not depend on the sanitizers.
set(kxHeaderCheckOptions -Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND kxHeaderCheckOptions -Wno-return-type-c-linkage)  # as for every other target
endif()
set_target_properties(kx_header_check PROPERTIES
    UNITY_BUILD OFF
    COMPILE_OPTIONS "${kxHeaderCheckOptions}")
