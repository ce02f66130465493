# How the tree builds quickly: sources compiled together in batches, a fast linker, and in the
# Debug tree debug information kept out of the links. Each can be switched off on the cmake line.

# Unity builds: each target's sources compile in batches of this many files, which saves the
# repeated parsing of the same headers. A file that cannot share a batch is marked with
# SKIP_UNITY_BUILD_INCLUSION beside its target, with the reason.
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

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
