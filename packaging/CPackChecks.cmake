# cpack reads this before it packs. Without these programs it would write a package that names none of the libraries
# that the game links, and which therefore cannot start where they are not installed already.
foreach(program IN ITEMS file dpkg-shlibdeps)
    find_program(found ${program})
    if(NOT found)
        message(FATAL_ERROR "The package needs ${program} to work out what it depends on: "
                            "apt-get install file dpkg-dev, or start scripts/package.sh, which installs them.")
    endif()
    unset(found CACHE)
endforeach()
