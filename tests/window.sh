#!/usr/bin/env bash
# Starts the given build of the game in a real window, and checks how it starts, refuses and quits.
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=none LANG=en_US.UTF-8 LC_ALL= LANGUAGE=

fail() { echo "FAILED: $*"; tail -n 20 "$work"/data/tuckaway.log "$work"/out 2>/dev/null; exit 1; }

# refuses [--no-display] WHAT COMMAND...: it must fail, with exactly one line, and show it in a box too: from a
# desktop entry that box is all that the player sees. Closing the box ends the game.
refuses() {
    local display=yes output box=
    [[ $1 == --no-display ]] && display= && shift
    local what=$1
    shift
    timeout 20 "$@" >"$work/refusal" 2>&1 &
    local refusing=$!
    if [[ -n $display ]]; then
        for _ in {1..50}; do
            box=$(LC_ALL=C xwininfo -root -children | grep -oP '^\s*\K0x[0-9a-f]+(?= "Tuckaway cannot start")') && break
            kill -0 "$refusing" 2>/dev/null || break
            sleep 0.2
        done
        [[ -n $box ]] || fail "$what showed no box"
        xdotool key --window "$box" Return 2>/dev/null
    fi
    if wait "$refusing"; then fail "$what was accepted"; fi
    output=$(<"$work/refusal")
    [[ -n $output && $(wc -l <<<"$output") == 1 ]] || fail "$what gave: $output"
    echo "$what: $output${box:+, in a box}"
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

# The first start asks for the terms, and then for the privacy choices: Accept, then Allow all.
answer_consent() {
    xdotool mousemove --window "$window" 270 675 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 381 713 click 1
}


touch "$work/file"
cp "$game" "$work/tuckaway"
refuses "A bad option" "$game" --size huge
refuses --no-display "No display" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/other"
refuses "No content" "$work/tuckaway" --data-dir "$work/other"
refuses "An unusable data folder" "$game" --data-dir "$work/file/data"

start
reaches_level answer_consent
refuses "A second game" "$game" --data-dir "$work/data"
sleep 1.5
quits_on TERM
[[ -n $(sqlite3 "$work/data/save.db" "select value from preferences where key = 'OrdersData'") ]] || fail "nothing was saved"

# The second start asks for no consent.
start
reaches_level
quits_on INT

# The driver tells where the first level's items lie, in units of half a pixel from the bottom left.
items=$(printf '%s\n' 'wait 2' 'tap 540 570' 'wait 1' 'tap 762 493' 'wait 8' look |
    "$(dirname "$game")/tuckaway-drive" --data-dir "$work/scout" | tail -n 1 |
    sed 's/.*"targets"//' | grep -oP '"x":\d+,"y":\d+' | awk -F'[:,]' '{ print int($2 / 2), int(960 - $4 / 2) }') ||
    fail "the driver saw no items"
cp -r "$work/data" "$work/before-finds"

# record MUSIC SOUNDS: taps those items with the two switches set so, and writes what the game plays to heard.raw.
record() {
    rm -rf "$work/data" "$work/heard.raw"
    cp -r "$work/before-finds" "$work/data"
    sqlite3 "$work/data/save.db" "insert or replace into preferences (key, value)
        values ('SoundSettings', '{\"MusicOn\":$1,\"SoundsOn\":$2,\"VibroOn\":false}')"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw" start
    reaches_level
    sleep 4 # The first lesson takes no tap until the camera has found its item.
    while read -r x y; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 1
    done <<<"$items"
    quits_on TERM >/dev/null
    [[ -s $work/heard.raw ]] || fail "nothing was recorded"
}

as_hex() { od -An -v -tx1 | tr -d ' \n'; }

record true false
music=$(sox -t s16 -r 44100 -c 2 "$work/heard.raw" -n trim -2 stats 2>&1 | awk '/^RMS lev/ { print int($4) }')
[[ $music == -[23][0-9] ]] || fail "the music was recorded at $music dB"

# With nothing under it, a sound comes out sample for sample. A quick first find already takes the second note.
record false true
finds=$(for find in 1 2; do
    sox "$(dirname "$game")/content/sounds/collect-$find.wav" -t s16 - trim 0.1 64s | as_hex
    echo
done)
grep -qF "$finds" <(as_hex <"$work/heard.raw") || fail "no find was heard"

record false false
[[ $(tr -d '\0' <"$work/heard.raw" | wc -c) == 0 ]] || fail "something was heard with both switches off"
echo "Recorded: music at $music dB, a find, and silence with both switched off"
