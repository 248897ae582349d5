# quendrel(1) formats without a warning, has its sections and names the project's version.
# Run as: cmake -DSOURCE_DIR=<repo> -DVERSION=<x.y.z> -P manpage.cmake
set(page ${SOURCE_DIR}/man/quendrel.1)
set(ENV{MANWIDTH} 80)
execute_process(COMMAND man --warnings -E UTF-8 -l ${page}
    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man quendrel.1 (${rc}):\n${warnings}")
endif()
foreach(section IN ITEMS NAME SYNOPSIS DESCRIPTION COMMANDS OPTIONS "EXIT STATUS" FILES EXAMPLES)
    if(NOT text MATCHES "\n${section}\n")
        message(FATAL_ERROR "quendrel.1 has no section ${section}")
    endif()
endforeach()
file(STRINGS ${page} title REGEX "^\\.TH ")
if(NOT title MATCHES "\"Quendrel ${VERSION}\"")
    message(FATAL_ERROR "quendrel.1 does not name version ${VERSION}: ${title}")
endif()
message(STATUS "quendrel(1) formats")
