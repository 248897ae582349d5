# Checks that the layers point one way: a file may include only its own layer and
# the layers below it, and the core layers include no Qt header at all.
# Run as: cmake -DSOURCE_DIR=<repo> -P layering.cmake
#
# A layer is a folder, or one file, of the tree; a file belongs to the deepest one
# that holds it, whatever its depth, and so does a file it includes: app/face/ is a
# layer of its own above app/, cli/headless/ one above cli/.
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
cmake_path(NORMAL_PATH SOURCE_DIR)
string(REGEX REPLACE "/$" "" SOURCE_DIR ${SOURCE_DIR})

set(layer_paths
    toolkit=toolkit
    editor=editor
    tileset=tileset
    mapfile=mapfile
    imaging=imaging
    language=language
    app=app
    app/face=face
    app/main.cpp=face
    cli=cli
    cli/headless=headless
    cli/standalone=standalone)

set(allowed_toolkit toolkit)
set(allowed_editor toolkit editor)
set(allowed_tileset toolkit editor tileset)
set(allowed_mapfile toolkit editor tileset mapfile)
set(allowed_imaging toolkit imaging)
set(allowed_language toolkit language)
set(allowed_app toolkit editor tileset mapfile app)
# The command line drives the window's model (app/shell.h), never its face; its
# headless part adds the imaging layer and the choice of language.
set(allowed_cli toolkit editor tileset mapfile app cli)
# The program users start loads no Qt: the command line and its English table.
set(allowed_standalone toolkit editor tileset mapfile app cli standalone)
set(allowed_headless toolkit editor tileset mapfile imaging language app cli headless)
set(allowed_face toolkit editor tileset mapfile imaging language app cli headless face)
set(qt_allowed imaging language headless face)
# Without a display there is no application of QtGui or QtWidgets, and no widget.
set(no_display language headless)

# The layer of a path relative to the tree, or "" for one outside every layer.
function(layer_of path out)
    set(best "")
    set(best_length -1)
    foreach(entry IN LISTS layer_paths)
        string(REPLACE "=" ";" pair ${entry})
        list(GET pair 0 prefix)
        list(GET pair 1 layer)
        string(LENGTH "${prefix}" length)
        string(FIND "${path}/" "${prefix}/" at)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best ${layer})
            set(best_length ${length})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The path relative to the tree that an include names: a quoted one is looked for
# beside the including file first, as the compiler does, then from the top of the
# tree, which is where the project's includes start.
function(included_path file name quoted out)
    get_filename_component(here ${file} DIRECTORY)
    set(candidate ${SOURCE_DIR}/${name})
    if(quoted AND EXISTS ${here}/${name})
        set(candidate ${here}/${name})
    endif()
    cmake_path(NORMAL_PATH candidate)
    cmake_path(IS_PREFIX SOURCE_DIR ${candidate} NORMALIZE inside)
    if(inside)
        cmake_path(RELATIVE_PATH candidate BASE_DIRECTORY ${SOURCE_DIR})
        set(${out} ${candidate} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

set(roots "")
foreach(entry IN LISTS layer_paths)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 prefix)
    list(APPEND roots ${SOURCE_DIR}/${prefix}/*.h ${SOURCE_DIR}/${prefix}/*.cpp)
endforeach()
file(GLOB_RECURSE files ${roots})
list(REMOVE_DUPLICATES files)
list(SORT files)

set(failures "")
foreach(f IN LISTS files)
    file(RELATIVE_PATH where ${SOURCE_DIR} ${f})
    layer_of(${where} layer)
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
            set(quoted FALSE)
            if(CMAKE_MATCH_1 STREQUAL "\"")
                set(quoted TRUE)
            endif()
            set(name ${CMAKE_MATCH_2})
            included_path(${f} ${name} ${quoted} target)
            set(target_layer "")
            if(target)
                layer_of(${target} target_layer)
            endif()
            if(target_layer)
                list(FIND allowed_${layer} ${target_layer} ok)
                if(ok EQUAL -1)
                    string(APPEND failures "\n  ${where}: ${layer} may not include ${target_layer} (${target})")
                endif()
            endif()
        endif()
        if(line MATCHES "#[ \t]*include[ \t]*<Q[A-Za-z]*>" OR line MATCHES "#[ \t]*include[ \t]*<(qt6/)?Qt")
            list(FIND qt_allowed ${layer} ok)
            if(ok EQUAL -1)
                string(APPEND failures "\n  ${where}: the ${layer} layer must not include Qt (${line})")
            endif()
        endif()
        list(FIND no_display ${layer} headless)
        if(headless GREATER -1 AND line MATCHES
                                   "#[ \t]*include[ \t]*<(QApplication|QGuiApplication|QWidget|QtWidgets/)")
            string(APPEND failures "\n  ${where}: the ${layer} layer must not need a display (${line})")
        endif()
    endforeach()
endforeach()

if(NOT files)
    message(FATAL_ERROR "Layering: no source file found under ${SOURCE_DIR}")
endif()
if(failures)
    message(FATAL_ERROR "Layering broken:${failures}")
endif()
list(LENGTH files count)
message(STATUS "Layering holds (${count} files)")
