# Run as a CTest script: cmake -DFOLDER=dir -DFORBIDDEN=prefix -P KxForbiddenIncludes.cmake
# Fails, naming each file and line, when a source or header below FOLDER includes a header whose
# path starts with FORBIDDEN. Keeps a layering rule true where both layers share one library
# target, so the link alone cannot catch a reach upwards.
if(NOT FOLDER OR NOT FORBIDDEN)
    message(FATAL_ERROR
        "usage: cmake -DFOLDER=dir -DFORBIDDEN=prefix -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp ${FOLDER}/*.cc)
if(NOT files)
    message(FATAL_ERROR "${FOLDER}: no sources found")
endif()
string(REPLACE "." "\\." pattern "${FORBIDDEN}")
set(offences "")
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
    foreach(line ${lines})
        string(APPEND offences "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(offences)
    message(FATAL_ERROR "${FOLDER} must not include ${FORBIDDEN}:${offences}")
endif()
