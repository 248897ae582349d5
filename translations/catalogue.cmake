# The interface's English catalogues are Qt Linguist files kept by hand beside
# this file: the texts they translate are the source texts of the message kinds
# (toolkit/message.cpp, marked as lupdate reads them) and the fixed Italian
# std::string texts of the core's tables, which lupdate cannot find, so no
# lupdate step rewrites them; translations/check_catalogue.py checks that they
# cover the sources. The build compiles each with Qt's lrelease and embeds it.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# quendrel_add_catalogue(<target> <name>): translations/<name>.ts compiled into
# <name>.qm and embedded in <target>'s resources as :/translations/<name>.qm.
function(quendrel_add_catalogue target name)
    qt_add_lrelease(${target} TS_FILES ${PROJECT_SOURCE_DIR}/translations/${name}.ts
                    QM_FILES_OUTPUT_VARIABLE qm)
    qt_add_resources(${target} ${target}_catalogue PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm})
endfunction()
