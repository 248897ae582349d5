# What `cmake --install` lays out: the program and its maps, the launcher on the
# PATH (which passes its words on), the manual page, the desktop entry, the type
# of the raw maps and the icon at every size.
# Run as: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DVERSION=<x.y.z> -P install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc}):\n${errors}")
endif()
include(GNUInstallDirs)
set(expected
    ${CMAKE_INSTALL_BINDIR}/quendrel
    ${CMAKE_INSTALL_LIBDIR}/quendrel/quendrel
    ${CMAKE_INSTALL_LIBDIR}/quendrel/quendrel-qt
    ${CMAKE_INSTALL_LIBDIR}/quendrel/WorldRS.raw
    ${CMAKE_INSTALL_MANDIR}/man1/quendrel.1
    ${CMAKE_INSTALL_DATADIR}/applications/quendrel.desktop
    ${CMAKE_INSTALL_DATADIR}/mime/packages/quendrel.xml)
foreach(side IN ITEMS 16 32 48 64 128 256)
    list(APPEND expected ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps/quendrel.png)
endforeach()
foreach(f IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "cmake --install did not put ${f} in place")
    endif()
endforeach()
execute_process(COMMAND ${PREFIX}/${CMAKE_INSTALL_BINDIR}/quendrel --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "quendrel ${VERSION}\n")
    message(FATAL_ERROR "the installed launcher says (${rc}) \"${out}\" ${errors}")
endif()
# render is handed to the program over Qt beside the installed one, which tells
# what is wrong with the files rather than that it could not be started.
execute_process(COMMAND ${PREFIX}/${CMAKE_INSTALL_BINDIR}/quendrel render --tileset ${PREFIX}/none.png
                        --map ${PREFIX}/none.raw -o ${PREFIX}/out.png
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT rc EQUAL 1 OR NOT errors MATCHES "none.png" OR errors MATCHES "quendrel-qt")
    message(FATAL_ERROR "the installed render says (${rc}) ${errors}")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "Everything installs in place")
