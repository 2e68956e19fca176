if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC 12 miscompiles temporaries inside co_await: `co_await Until([text] {...})` frees `text` twice. "
        "Use Clang 19, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without these two, nothing that uses a precompiled header is ever found in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    # Left to fork, it returns while the file is still open, and a tool that the build runs next is "busy".
    add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()

if(TUCKAWAY_SANITIZERS)
    # With fuzzer-no-link, all code tells libFuzzer what it reached; only the fuzz targets link its driver.
    add_compile_options(-fsanitize=${TUCKAWAY_SANITIZERS},fuzzer-no-link -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TUCKAWAY_SANITIZERS})
endif()
