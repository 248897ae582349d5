# The Debian package holds the whole installed layout under /usr, and dpkg
# installs it into a scratch root with every file in place.
# Run as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -DVERSION=<x.y.z> -P package.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/root/var/lib/dpkg/info ${WORK_DIR}/root/var/lib/dpkg/updates)
file(TOUCH ${WORK_DIR}/root/var/lib/dpkg/status)
execute_process(COMMAND cpack -G DEB -B ${WORK_DIR}/out --config ${BUILD_DIR}/CPackConfig.cmake
    WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed (${rc}):\n${out}${errors}")
endif()
file(GLOB packages ${WORK_DIR}/out/quendrel_${VERSION}_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages named quendrel_${VERSION}_*.deb in ${WORK_DIR}/out")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Package Version Depends
    RESULT_VARIABLE rc OUTPUT_VARIABLE fields ERROR_VARIABLE errors)
if(NOT rc EQUAL 0 OR NOT fields MATCHES "Package: quendrel\nVersion: ${VERSION}\n" OR NOT fields MATCHES "libqt6widgets6")
    message(FATAL_ERROR "the package's fields (${rc}):\n${fields}${errors}")
endif()
# Its dependencies are the system's business: the scratch root has none of them.
execute_process(COMMAND dpkg --root=${WORK_DIR}/root --force-depends --force-not-root --log=/dev/null
                        --no-triggers -i ${packages}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg -i into a scratch root failed (${rc}):\n${out}${errors}")
endif()
set(expected
    usr/bin/quendrel
    usr/lib/quendrel/quendrel
    usr/lib/quendrel/quendrel-qt
    usr/lib/quendrel/Tutorial
    usr/lib/quendrel/WorldRS.raw
    usr/share/man/man1/quendrel.1
    usr/share/applications/quendrel.desktop
    usr/share/mime/packages/quendrel.xml)
foreach(side IN ITEMS 16 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${side}x${side}/apps/quendrel.png)
endforeach()
foreach(f IN LISTS expected)
    if(NOT EXISTS ${WORK_DIR}/root/${f})
        message(FATAL_ERROR "the installed package has no ${f}")
    endif()
endforeach()
execute_process(COMMAND ${WORK_DIR}/root/usr/bin/quendrel --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE errors)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "quendrel ${VERSION}\n")
    message(FATAL_ERROR "the packaged launcher says (${rc}) \"${out}\" ${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "The package installs every file in place")
