#!/usr/bin/env bash
# Packs the given build as a .deb, and checks that the package depends on the owner of every library that its program
# links: one it lacks would be missing from a fresh system, and the installed game would stop before its window.
#
#     tests/package.sh BUILD_DIR [DEB]
#
# With a DEB, that one is checked and nothing is packed.
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=${2:-}
if [[ -z $deb ]]; then
    (cd "$build" && cpack >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
    deb=$(grep -oP "package: \K.*\.deb(?= generated)" "$work/cpack.log")
fi
echo "Checking $deb"

dpkg-deb -x "$deb" "$work/root"
# "libc6 (>= 2.34), libsdl2-2.0-0 (>= 2.0.12) | other" gives one name a line.
dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ :(].*//' | sort -u >"$work/depends"

missing=0
for library in $(readelf -d "$work/root/usr/games/tuckaway" | grep -oP '\(NEEDED\).*\[\K[^]]+'); do
    owners=$(dpkg -S "*/$library" 2>/dev/null | sed 's/: .*//; s/, /\n/g' | sed 's/:.*//' | sort -u)
    # A dependency may name what the owner provides, as libspdlog1.10-fmt9 is libspdlog1.10.
    names=$(for owner in $owners; do
        echo "$owner"
        dpkg-query -W -f '${Provides}\n' "$owner" | tr ',' '\n' | sed 's/^ *//; s/[ :(].*//'
    done | grep . || true)
    if [[ -z $owners ]]; then
        echo "$library: no installed package holds it"
        missing=1
    elif ! grep -qxFf <(printf '%s\n' "$names") "$work/depends"; then
        echo "$library: the package does not depend on $(paste -sd/ <<<"$owners"), which holds it"
        missing=1
    fi
done
((missing == 0)) || { echo "Depends: $(dpkg-deb -f "$deb" Depends)"; exit 1; }
echo "It depends on the owner of every library that the game links: $(wc -l <"$work/depends") packages."
