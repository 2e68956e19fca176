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

    add_library(${name}-headers INTERFACE)
    target_include_directories(${name}-headers INTERFACE ${includeRoot})
    list(TRANSFORM LAYER_ON APPEND -headers OUTPUT_VARIABLE headersBelow)
    target_link_libraries(${name}-headers INTERFACE ${headersBelow} fmt::fmt)

    # Listing a source makes the interface library a target that can be built by its name.
    add_library(${name} INTERFACE ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
    target_link_libraries(${name} INTERFACE ${name}-headers ${LAYER_ON})
    if(NOT sources)
        return()
    endif()

    # Objects need only the headers below them, so all layers compile side by side.
    add_library(${name}-objects OBJECT ${sources})
    target_link_libraries(${name}-objects PRIVATE ${name}-headers ${LAYER_USES})
    target_precompile_headers(${name}-objects PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
    foreach(library IN LISTS LAYER_USES)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
    add_dependencies(${name} ${name}-objects)
endfunction()
