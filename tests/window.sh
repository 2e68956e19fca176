#!/usr/bin/env bash
# Starts the given build of the game in a real window, and checks how it starts, refuses and quits.
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=none LANG=en_US.UTF-8 LC_ALL= LANGUAGE=

fail() { echo "FAILED: $*"; tail -n 20 "$work"/data/tuckaway.log "$work"/out 2>/dev/null; exit 1; }

# refuses WHAT COMMAND...: it must fail, with exactly one line.
refuses() {
    local what=$1 output
    shift
    if output=$(timeout 20 "$@" 2>&1); then fail "$what was accepted"; fi
    [[ -n $output && $(wc -l <<<"$output") == 1 ]] || fail "$what gave: $output"
    echo "$what: $output"
}

start() {
    rm -f "$work/data/tuckaway.log"
    "$game" --data-dir "$work/data" >"$work/out" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name '^Tuckaway$') || fail "no window"
}

# reaches_level [COMMAND...]: the command is tried again and again meanwhile.
reaches_level() {
    for _ in {1..100}; do
        grep -qs 'SET STATE Level' "$work/data/tuckaway.log" && return
        "${@:-true}"
        sleep 0.2
    done
    fail "the first level did not start"
}

quits_on() {
    kill -s "$1" "$pid"
    wait "$pid" || fail "$1 ended it with status $?"
    ! grep -q ' error: ' "$work/data/tuckaway.log" || fail "it logged an error"
    echo "$1: quit in good order"
}

accept_terms() { xdotool mousemove --window "$window" 270 675 click 1; }


touch "$work/file"
cp "$game" "$work/tuckaway"
refuses "A bad option" "$game" --size huge
refuses "No display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/other"
refuses "No content" "$work/tuckaway" --data-dir "$work/other"
refuses "An unusable data folder" "$game" --data-dir "$work/file/data"

start
reaches_level accept_terms
refuses "A second game" "$game" --data-dir "$work/data"
sleep 1.5
quits_on TERM
[[ -n $(sqlite3 "$work/data/save.db" "select value from preferences where key = 'OrdersData'") ]] || fail "nothing was saved"

# The second start asks for no consent.
start
reaches_level
quits_on INT
