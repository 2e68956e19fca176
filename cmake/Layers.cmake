# tuckaway_layer(<name> FOLDERS <under src/>... [EXCEPT <under src/>...] [ON <layer>...] [USES <third-party library>...])
#
# A layer sees its own folders and those of the layers it stands on, and no others: each one's include root holds
# links to its own folders only, so an include in the wrong direction does not build. EXCEPT names folders inside
# them that are another layer's.
#
# Layers are object libraries because components register themselves, and a linker would leave those that only
# content names out of an archive.
function(tuckaway_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;EXCEPT;ON;USES")
    set(includeRoot ${CMAKE_BINARY_DIR}/include/${name})
    set(sources)
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${includeRoot}/${parent})
        set(excepted ${LAYER_EXCEPT})
        list(FILTER excepted INCLUDE REGEX "^${folder}/")
        # A build made before the folder was split holds a link where the folder now goes, and writing into that
        # would write into the sources.
        if(IS_SYMLINK ${includeRoot}/${folder})
            file(REMOVE ${includeRoot}/${folder})
        elseif(IS_DIRECTORY ${includeRoot}/${folder} AND NOT excepted)
            file(REMOVE_RECURSE ${includeRoot}/${folder})
        endif()
        if(excepted)
            # A folder of its own, with a link for everything in it but the excepted.
            file(MAKE_DIRECTORY ${includeRoot}/${folder})
            file(GLOB entries RELATIVE ${PROJECT_SOURCE_DIR}/src CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*)
            list(REMOVE_ITEM entries ${excepted})
            foreach(entry IN LISTS entries)
                file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${entry} ${includeRoot}/${entry} SYMBOLIC)
            endforeach()
        else()
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includeRoot}/${folder} SYMBOLIC)
        endif()
    endforeach()
    foreach(folder IN LISTS LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${folder}/")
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
