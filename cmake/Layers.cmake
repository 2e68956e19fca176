# tuckaway_layer(<name> FOLDERS <under src/>... [ON <layer>...] [USES <third-party library>...])
#
# A layer sees its own folders and those of the layers it stands on, and no others: each one's include root holds
# links to its own folders only, so an include in the wrong direction does not build.
#
# Layers are object libraries because components register themselves, and a linker would leave those that only
# content names out of an archive.
function(tuckaway_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;ON;USES")
    set(includeRoot ${CMAKE_BINARY_DIR}/include/${name})
    set(sources)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${includeRoot}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includeRoot}/${folder} SYMBOLIC)
    endforeach()

    # Linking an object library brings its own objects only, so each layer passes on those of the one below.
    set(objectsBelow)
    foreach(below IN LISTS LAYER_ON)
        get_target_property(type ${below} TYPE)
        if(type STREQUAL OBJECT_LIBRARY)
            list(APPEND objectsBelow $<TARGET_OBJECTS:${below}>)
        endif()
    endforeach()

    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${includeRoot})
        target_link_libraries(${name} INTERFACE ${LAYER_ON} ${objectsBelow})
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_link_libraries(${name} PUBLIC ${LAYER_ON} fmt::fmt PRIVATE ${LAYER_USES} INTERFACE ${objectsBelow})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    # No layer compiles against another's build products, so they all build side by side.
    set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
