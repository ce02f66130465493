# How the tree builds quickly: sources compiled together in batches, a fast linker, and in the
# Debug tree debug information kept out of the links. Each can be switched off on the cmake line.

# Unity builds: each target's sources compile in batches of this many files, which saves the
# repeated parsing of the same headers and the repeated code of their inline functions. A file
# that cannot share a batch is marked with SKIP_UNITY_BUILD_INCLUSION beside its target, with the
# reason. Measured on the plug-in's sources, cold on one core, four batches of 8 cost 21 s and one
# of 32 cost 12 s; all of them took 166 s in batches of 32 against 200 s in batches of 16 (the
# host's 212 s against 217 s). Larger batches cost more when one of their files changes, so the
# code stays at 32 (test programs, which the compiler works harder on, batch more:
# KX_TEST_BATCH_SIZE). File-local names are named after their file, so that any two sources of
# a target can share a batch.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 32)
endif()

# CMake's own batch files include each source by its absolute path, so the same batch compiled in
# another checkout looks new to the compiler cache. kx_write_unity_batches() replaces them, after
# every target is defined, with batch files that include sources by their path below the source
# root: a clean clone in any folder then hits what another checkout compiled. It honours the same
# switches (UNITY_BUILD on the target, UNITY_BUILD_BATCH_SIZE, SKIP_UNITY_BUILD_INCLUSION).
function(kx_write_unity_batches_for target)
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(type ${target} TYPE)
    if(NOT unity OR type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        return()
    endif()
    get_target_property(batch_size ${target} UNITY_BUILD_BATCH_SIZE)
    if(NOT batch_size)
        set(batch_size ${CMAKE_UNITY_BUILD_BATCH_SIZE})
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(sources ${target} SOURCES)

    set(kept)
    set(batched)
    foreach(source IN LISTS sources)
        set(path ${source})
        if(NOT IS_ABSOLUTE "${path}")
            set(path ${source_dir}/${source})
        endif()
        cmake_path(NORMAL_PATH path)
        get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE below_root)
        if(source MATCHES "\\.cpp$" AND NOT source MATCHES "^\\$<" AND NOT skip AND below_root)
            list(APPEND batched ${path})
        else()
            list(APPEND kept ${source})
        endif()
    endforeach()

    set(batch_files)
    set(index 0)
    list(LENGTH batched remaining)
    while(remaining GREATER 0)
        set(content "/* generated: this target's sources compiled as one unit */\n")
        foreach(n RANGE 1 ${batch_size})
            if(remaining EQUAL 0)
                break()
            endif()
            list(POP_FRONT batched path)
            cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
            string(APPEND content "#include \"${relative}\"\n")
            math(EXPR remaining "${remaining} - 1")
        endforeach()
        set(batch_file ${binary_dir}/CMakeFiles/${target}.dir/KxUnity/unity_${index}.cxx)
        file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}" @ONLY)
        list(APPEND batch_files ${batch_file})
        math(EXPR index "${index} + 1")
    endwhile()

    if(batch_files)
        set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batch_files})
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    endif()
    set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
endfunction()

# Calls function(target) for every target defined in directory and the folders below it.
function(kx_for_each_target directory function)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        cmake_language(CALL ${function} ${target})
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kx_for_each_target(${subdirectory} ${function})
    endforeach()
endfunction()

function(kx_write_unity_batches directory)
    kx_for_each_target(${directory} kx_write_unity_batches_for)
endfunction()

# mold, else lld: either links the large sanitizer programs several times faster than the default
# linker. KX_LINKER=default keeps the compiler's own.
set(KX_LINKER "" CACHE STRING "Linker for every target: mold, lld or default; the first that works when empty")
include(CheckLinkerFlag)
if(NOT KX_LINKER)
    foreach(candidate mold lld)
        check_linker_flag(CXX -fuse-ld=${candidate} KX_LINKER_${candidate}_WORKS)
        if(KX_LINKER_${candidate}_WORKS)
            set(KX_LINKER ${candidate} CACHE STRING "" FORCE)
            break()
        endif()
    endforeach()
endif()
if(KX_LINKER AND NOT KX_LINKER STREQUAL "default")
    add_link_options(-fuse-ld=${KX_LINKER})
endif()

# kx_optimize_in_debug(TARGET): the Debug tree compiles TARGET with -O1, the sanitizers' checks
# kept. For the libraries the tests spend most of their time in: with the host at -O1 a hostcad
# job of the tests takes about a quarter less CPU, with the duct-form generators their sheet
# tests a third less, for about a minute more of compiling on two cores. Line tables stay whole;
# a debugger shows fewer of their variables.
function(kx_optimize_in_debug target)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O1)
    endif()
endfunction()

# The headers every library and module parses first, precompiled once for all those that have
# no precompiled header of their own: most add-ins are a few small batches, and the standard
# headers were about 0.4 s of each batch's 0.7 s; the host's core headers (base, geometry, the
# database's objects and entities, windows and messages), which half of these batches or more
# include, about 0.1 s of a batch's 2 s more. A precompiled header must agree with its users on the
# code it is made for, so it serves only position-independent library code compiled with the
# tree's options: not the programs (position-independent executables), nor a target with options
# of its own beyond warnings, nor one with C sources.
# The standard headers of every precompiled header, and the host's core headers of those of the
# code (the plug-in's adds its own most included ones to these).
set(KX_PCH_STANDARD_HEADERS
    <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <string> <string_view> <unordered_map> <variant> <vector>)
set(KX_PCH_HOST_CORE_HEADERS
    <host/base/format.h> <host/base/modules.h> <host/base/paths.h> <host/base/resources.h>
    <host/base/result.h> <host/base/status.h> <host/base/text.h> <host/db/class_info.h>
    <host/db/coded_value.h> <host/db/color.h> <host/db/database.h> <host/db/entity.h>
    <host/db/fwd.h> <host/db/ids.h> <host/db/object.h> <host/db/open.h> <host/db/reactors.h>
    <host/db/summary_info.h> <host/db/world_draw.h> <host/editor/command_line.h>
    <host/geom/extents.h> <host/geom/fwd.h> <host/geom/matrix.h> <host/geom/plane.h>
    <host/geom/point_vector.h> <host/geom/tolerance.h> <host/ui/font_object.h>
    <host/ui/framework.h> <host/ui/fwd.h> <host/ui/geometry_px.h> <host/ui/image.h>
    <host/ui/input_events.h> <host/ui/message.h> <host/ui/messages.h> <host/ui/painting.h>
    <host/ui/window_handle.h> <host/ui/windows.h>)
add_library(kx_code_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/code_pch.cpp)
set_target_properties(kx_code_pch PROPERTIES UNITY_BUILD OFF)
target_include_directories(kx_code_pch PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/include)
target_precompile_headers(kx_code_pch PRIVATE ${KX_PCH_STANDARD_HEADERS} ${KX_PCH_HOST_CORE_HEADERS})

function(kx_share_code_pch_with target)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(MODULE|SHARED|STATIC|OBJECT)_LIBRARY$" OR target STREQUAL "kx_code_pch")
        return()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(sources ${target} SOURCES)
    get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
    if(own OR reused OR NOT pic OR "${sources}" MATCHES "\\.c(;|$)"
       OR NOT "${sources}" MATCHES "\\.cpp(;|$)")
        return()
    endif()
    # The tree's options, and beyond them warnings only (the header check compiles without the
    # sanitizers, a target optimized in the Debug tree with -O1).
    get_directory_property(treeOptions DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
    if(NOT options)
        set(options "")
    endif()
    foreach(option IN LISTS treeOptions)
        if(NOT option IN_LIST options)
            return()
        endif()
    endforeach()
    foreach(option IN LISTS options)
        if(NOT option IN_LIST treeOptions AND NOT option MATCHES "^-W")
            return()
        endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM kx_code_pch)
endfunction()

function(kx_share_code_pch directory)
    kx_for_each_target(${directory} kx_share_code_pch_with)
endfunction()
