# What ./play, ./check and the package need, as Debian 12 packages, how to get them, and how to run a step quietly.
# They source this file.

PLAY_PACKAGES=(
    clang-19 cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-mixer-dev libvorbis-dev libpango1.0-dev librsvg2-dev libzstd-dev libsqlite3-dev libcurl4-openssl-dev
    nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libspdlog-dev libcli11-dev
    libgl1 libgl1-mesa-dri ca-certificates
    fonts-quicksand fonts-noto-core fonts-noto-cjk
    abcmidi libfluidsynth-dev fluidr3mono-gm-soundfont sox
)
# cpack works out what the package depends on with these: without them it would name none of the game's libraries.
PACKAGE_PACKAGES=(file dpkg-dev)
# The message box of a start that fails draws with the display's own fonts, and the window test looks for it.
CHECK_PACKAGES=(
    clang-format-19 libclang-rt-19-dev llvm-19 libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils xfonts-base sqlite3 python3 "${PACKAGE_PACKAGES[@]}"
)

TUCKAWAY_ROOT=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

# quietly LOG COMMAND...: the command's output goes to the log, and is shown only when it fails; ninja's progress
# lines are left out of that.
quietly() {
    local log=$1 status=0
    shift
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || status=$?
    if ((status)); then
        grep -v '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 100 >&2
        echo "That failed; all that it printed is in ${log#"$TUCKAWAY_ROOT/"}." >&2
    fi
    return "$status"
}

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

    local count="${#missing[@]} packages"
    ((${#missing[@]} > 1)) || count="1 package"
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            printf '%s\n' "$count must be installed, which needs root, and there is no sudo. As root (after su -), run:" \
                "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" \
                "and then start this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing $count…"
    install_packages() {
        "${as_root[@]}" apt-get update -q &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"
    }
    quietly "$TUCKAWAY_ROOT/build/install.log" install_packages "${missing[@]}"
}
