#!/usr/bin/env bash
# Measures what the benchmarks program cannot: the time to the town on a second start, the peak memory of the real
# window, also with the save of 100 levels, and the CPU that the game takes while it is unfocused. It needs a display
# (run it under xvfb-run) and prints one line a figure.
#
#     xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' tests/benchmarks/figures.sh build/release [RUNS]
set -euo pipefail
build=$(readlink -f "$1")
runs=${2:-5}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8 LC_ALL= LANGUAGE=

source "$(dirname "$(readlink -f "$0")")/../stress/drive.sh"

# The seconds since the epoch at which the log first shows the line.
logged_at() {
    local line
    line=$(grep -m 1 "$2" "$1/tuckaway.log" | cut -c 1-23) || return 1
    date -d "$line" +%s.%N
}

# start DATA: the game in a window, waiting for the town behind the clouds; sets `pid` and `started`.
start() {
    rm -f "$1/tuckaway.log"
    started=$(date +%s.%N)
    /usr/bin/time -f %M -o "$work/peak" "$build/tuckaway" --data-dir "$1" >"$work/out" 2>&1 &
    pid=$!
    for _ in {1..200}; do
        grep -qs 'SET STATE House' "$1/tuckaway.log" && return
        sleep 0.05
    done
    fail "the town did not open: $(tail -n 5 "$1/tuckaway.log" "$work/out")"
}

# The game's own process below /usr/bin/time.
game_pid() { pgrep -P "$pid" -x tuckaway; }

# Quits the game that `start` started, and sets `peak` to its peak resident memory in MB.
stop() {
    kill -s TERM "$(game_pid)"
    wait "$pid" || fail "the game ended with $?"
    peak=$(($(cat "$work/peak") / 1024))
}

# CPU seconds of a process, user and system.
cpu_of() { awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) / tick }' "/proc/$1/stat"; }

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s to %s", lo, hi }'; }

report() {
    local name=$1 unit=$2
    shift 2
    printf '%s\n' "$@" >"$work/values"
    echo "$name: median $(median <"$work/values") $unit, $(spread <"$work/values") over $# runs"
}

# start_times LABEL LANG: the second start on a save of three levels, made and started in that language. Peak memory
# is kept in `peaks`.
start_times() {
    local label=$1 saved="$work/saved-$2" times=()
    LANG=$2 drive "$build" "$saved" "" "play 3"
    peaks=()
    for _ in $(seq "$runs"); do
        rm -rf "$work/data" && cp -r "$saved" "$work/data"
        LANG=$2 start "$work/data"
        town=$(logged_at "$work/data" 'SET STATE House')
        times+=("$(echo "$town - $started" | bc -l | xargs printf '%.3f')")
        sleep 5
        stop
        peaks+=("$peak")
    done
    report "Start to the town, with a save, $label" s "${times[@]}"
}

# Every player is asked for the privacy choices on the first start, also where the system names no region; every
# later start goes straight on.
start_times "the privacy layer answered (en_US)" en_US.UTF-8
start_times "the privacy layer answered where no region is named (C)" C.UTF-8
report "Peak memory in the town" MB "${peaks[@]}"

# The focus goes to another window, as when the player clicks one.
rm -rf "$work/data" && cp -r "$work/saved-en_US.UTF-8" "$work/data"
start "$work/data"
sleep 3
xmessage -geometry 200x100+900+10 away &
other=$(timeout 10 xdotool search --sync --name '^xmessage$' | head -n 1)
xdotool windowfocus --sync "$other"
sleep 2
usages=()
for _ in $(seq "$runs"); do
    before=$(cpu_of "$(game_pid)")
    sleep 10
    after=$(cpu_of "$(game_pid)")
    usages+=("$(echo "($after - $before) * 10" | bc -l | xargs printf '%.2f')")
done
report "CPU while unfocused" % "${usages[@]}"
stop

hundred="$work/hundred"
/usr/bin/time -f %M -o "$work/driver-peak" bash -c "printf 'play 100\n' | '$build/tuckaway-drive' --data-dir '$hundred'" \
    >"$work/answers" 2>&1
grep -q '"ok":true' "$work/answers" || fail "100 levels: $(tail -n 3 "$work/answers")"
echo "Peak memory of the driver over 100 levels: $(($(cat "$work/driver-peak") / 1024)) MB"
start "$hundred"
sleep 5
stop
echo "Peak memory in the town after 100 levels: $peak MB"
