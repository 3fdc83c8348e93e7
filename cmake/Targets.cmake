# An object library of every source under a folder, so that classes that register themselves are always linked.
# A program's Main.cpp is left to ringpath_program.
function(ringpath_objects name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# One layer of src/, standing ON the layers named.
function(ringpath_layer name)
    cmake_parse_arguments(LAYER "" "" "ON" ${ARGN})
    ringpath_objects(${name} ${PROJECT_SOURCE_DIR}/src/${name} ${LAYER_ON})
endfunction()

# A program of the given sources and the whole game.
function(ringpath_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE app game framework sdk engine)
endfunction()
