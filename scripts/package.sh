#!/usr/bin/env bash
# Installs what is missing, builds the game and packs it as a .deb, whose Depends are worked out from the libraries
# that the game links. It says where the package is, and how to install it.
set -euo pipefail
cd "$(dirname "$(dirname "$(readlink -f "$0")")")"
source scripts/packages.sh

install_missing "${PLAY_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
if [[ ! -f build/release/build.ninja ]]; then
    echo "Building, which takes a few minutes…"
    quietly build/package.log cmake --preset release -DTUCKAWAY_TESTS=OFF
else
    echo "Building…"
fi
quietly build/package.log cmake --build --preset release
echo "Packing…"
quietly build/package.log cpack --config build/release/CPackConfig.cmake -B build/release
deb=$(grep -oP "package: \K.*\.deb(?= generated)" build/package.log)
echo "The package is ${deb#"$PWD/"}. Install it with:"
echo "    sudo apt install ./${deb#"$PWD/"}"
