# What ./play and ./check need, as Debian 12 packages, and how to get it. They source this file.

PLAY_PACKAGES=(
    clang-19 cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-mixer-dev libvorbis-dev libpango1.0-dev librsvg2-dev libzstd-dev libsqlite3-dev libcurl4-openssl-dev
    nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libspdlog-dev libcli11-dev
    libgl1 libgl1-mesa-dri ca-certificates
    fonts-quicksand fonts-noto-core fonts-noto-cjk
    abcmidi libfluidsynth-dev fluidr3mono-gm-soundfont sox
)
CHECK_PACKAGES=(
    clang-format-19 libclang-rt-19-dev llvm-19 libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool sqlite3 python3
)

# Where there is no apt: what stands for the packages, by the names that every system uses.
list_missing_elsewhere() {
    local name
    for name in clang++-19 cmake ninja pkg-config abc2midi sox; do
        command -v "$name" >/dev/null || echo "  the program $name"
    done
    for name in sdl2 SDL2_mixer vorbisfile fluidsynth pangocairo librsvg-2.0 libzstd sqlite3 libcurl nlohmann_json yaml-cpp fmt spdlog CLI11; do
        pkg-config --exists "$name" 2>/dev/null || echo "  the library $name, with its headers"
    done
    fc-list 2>/dev/null | grep -i quicksand >/dev/null || echo "  the fonts Quicksand and Noto"
}

install_missing() {
    local missing=() package
    if ! command -v apt-get >/dev/null; then
        mapfile -t missing < <(list_missing_elsewhere)
        ((${#missing[@]})) || return 0
        printf '%s\n' "This is not Debian, so nothing was installed. Please install:" "${missing[@]}" >&2
        return 1
    fi

    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs root, and there is no sudo." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
