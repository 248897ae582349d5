# The program users start links no Qt library: its help, version, convert and
# info load none of it.
# Run as: cmake -DPROGRAM=<the program> -P withoutqt.cmake
execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE libraries ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "ldd ${PROGRAM} failed (${rc}): ${errors}")
endif()
if(libraries MATCHES "libQt")
    message(FATAL_ERROR "${PROGRAM} links Qt:\n${libraries}")
endif()
message(STATUS "The program users start links no Qt")
