#!/usr/bin/env bash
# Plays the game hard: through to the end, by monkey, killed at random moments, and fuzzed.
#
#     tests/stress/stress.sh short|long RELEASE_BUILD SANITIZE_BUILD [PART...]
#
# `./check` runs the short form, `./check --long` the long one, which takes a few hours. The parts are play, monkey,
# kills and fuzz, by default all of them; each can run beside the others.
set -euo pipefail
form=$1 release=$(readlink -f "$2") sanitize=$(readlink -f "$3")
shift 3
parts=("${@:-play monkey kills fuzz}")
parts=(${parts[*]})
here=$(dirname "$(readlink -f "$0")")
content=$(readlink -f "$here/../../content")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

source "$here/drive.sh"
agrees() { python3 "$here/save_agrees.py" "$1/save.db" "$content" || fail "the save in $1 does not add up"; }

level_of() { sqlite3 "$1/save.db" "select value from preferences where key = 'UserData'" | grep -oP '"PlayerLevel": \K\d+'; }
completed() { sqlite3 "$1/save.db" "select value from preferences where key = 'OrdersData'" |
    grep -oP '"CompletedLevelsCount":\s*\K\d+'; }
full_town() {
    sqlite3 "$1/save.db" "select value from preferences where key = 'TownMapData'" | python3 -c '
import csv, json, sys
last = {}
for row in csv.DictReader(open(sys.argv[1])):
    last[row["Character"]] = max(last.get(row["Character"], 0), int(row["Part"]))
names = ["Hero", "Policemen", "Doctor", "Spy", "Sportsmen", "OldWomen", "Kid", "Farmer", "Baker", "Mechanic",
         "Builder", "Pirate", "Tourist", "Skier", "Cowboy", "Clown", "Teacher", "Mayor"]
print(all(b["Stady"] == last[names[b["CharacterId"]]] for b in json.load(sys.stdin)["Datas"]))' "$content/tables/buildings.csv"
}

# play_through [STARTS]: by pointer input alone, starting again every few orders, to level 30 with every building full,
# or for that many starts. The tables' last rows are looked past, which the game logs by design; nothing else may be.
play_through() {
    local starts=${1:-60} data=$work/through start=0
    while ((start < starts)) && [[ ! -f $data/save.db || $(level_of "$data") -lt 30 || $(full_town "$data") != True ]]; do
        drive "$release" "$data" "$((++start))" "play 8"
        agrees "$data"
    done
    if (($# == 0)) && [[ $(level_of "$data") -lt 30 || $(full_town "$data") != True ]]; then
        fail "after $start starts the game was at level $(level_of "$data")"
    fi
    local unexpected
    unexpected=$(grep ' error: ' "$data/tuckaway.log" | grep -v 'ERROR TRY GET' || true)
    [[ -z $unexpected ]] || fail "playing through logged: $(head -n 3 <<<"$unexpected")"
    echo "Played $(completed "$data") orders over $start starts, to level $(level_of "$data"); every building full: $(full_town "$data")"
}

# side_by_side COMMAND...: runs it in the background, at most one job for every two cores. `settle` waits for them all,
# and fails when any of them did.
side_by_side() {
    while (($(jobs -rp | wc -l) >= ($(nproc) + 1) / 2)); do wait -n || true; done
    { ("$@") || touch "$work/failed"; } &
}
settle() {
    wait
    [[ ! -f $work/failed ]] || fail "$1"
}

# monkey BUILD RUNS INPUTS: from a new game, from the middle and from late in the game, a few runs side by side.
monkey() {
    local build=$1 runs=$2 inputs=$3 run stage
    for ((run = 1; run <= runs && run <= 3; ++run)); do
        stage=$work/stage-$((run % 3))
        [[ -d $stage ]] || drive "$release" "$stage" "$run" "play $(((run % 3) * 25))"
    done
    for ((run = 1; run <= runs; ++run)); do
        side_by_side monkey_run "$build" "$run" "$inputs"
    done
    settle "a monkey run failed"
    echo "Monkey: $((runs * inputs)) inputs in $runs runs on $(basename "$build"), and each ended with an order played"
}

monkey_run() {
    local build=$1 run=$2 inputs=$3 data=$work/monkey-$2
    rm -rf "$data" && cp -r "$work/stage-$((run % 3))" "$data"
    drive "$build" "$data" "$((run * 7919))" "monkey $inputs" "play 1"
    agrees "$data"
    rm -rf "$data"
}

# kills COUNT: SIGKILL at a random moment of play; the save must load, add up, and hold every order that the driver
# answered for but the last, over what it held before. A run of kills that never had an answer to compare with fails.
kills() {
    local count=$1 kill data=$work/killed before done saved compared=0
    for ((kill = 1; kill <= count; ++kill)); do
        ((kill % 25 == 1)) && rm -rf "$data"
        before=0
        [[ ! -f $data/save.db ]] || before=$(completed "$data" || echo 0)
        yes 'play 1' | head -n 200 |
            "$release/tuckaway-drive" --data-dir "$data" --seed "$kill" >"$work/kill-answers" 2>/dev/null &
        sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
        sleep $((RANDOM % 3))
        kill -KILL $! 2>/dev/null || true
        wait $! 2>/dev/null || true
        [[ -f $data/save.db ]] || continue
        agrees "$data"
        done=$(grep -c '"ok":true' "$work/kill-answers" || true)
        saved=$(completed "$data" || echo 0)
        ((${saved:-0} + 1 >= ${before:-0} + done)) ||
            fail "kill $kill lost orders: $before were saved and $done more done, but $saved saved"
        compared=$((compared + done))
        drive "$release" "$data" "$kill" "wait 1"
    done
    ((compared > 0)) || fail "no kill came after an order was done, so the saves were compared with nothing"
    echo "Killed $count times after $compared orders done: every save loaded and added up, and none lost more than the order in hand"
}

# seed TARGET: examples of what each fuzz target reads, from the shipped tables and a game in progress.
seed() {
    local corpus=$work/corpus-$1 index=0 name value
    mkdir -p "$corpus"
    case $1 in
        DaytimeFuzz)
            # Four bytes of the device's clock, 2026-03-17 10:00:00 and 1970, before the answer.
            printf '\xa0\x26\xb9\x69\n61116 26-03-17 10:01:00 00 0 0 512.3 UTC *\n' >"$corpus/answer"
            printf '\xa0\x26\xb9\x69\n40587 70-01-01 00:00:00 00 0 0 0.0 UTC *\n' >"$corpus/epoch"
            ;;
        RemoteValuesFuzz | RemoteAnswerFuzz | RemoteConfigFuzz)
            printf '{"energy": 30, "coins": "120", "energy_restore": 1, "ab_group": "b"}' >"$corpus/values"
            printf '{"rewarded_videos": "1.5", "max_items_on_field": 5}' >"$corpus/more"
            printf '{"energy": 2147483647, "energy_spend": -2147483648, "coins": -100000, "objects_size": 1e9}' \
                >"$corpus/limits"
            printf '{"quest_skip_price": "15;3", "energy_price": "30;45", "buy_lamp_1": "3;40",
                "tournament_rewards_chain": "lamp_1;gem_5", "tournament_rewards_chain_premium": "gem_1;gem_2",
                "tournament_items_count_chain": "10;15", "combo_bonuses": "5:lamp_1"}' >"$corpus/texts"
            ;;
        TablesFuzz | TableImportFuzz)
            for name in "$content"/tables/*.csv; do
                { printf "\\x$(printf %02x $index)" && cat "$name"; } >"$corpus/$(basename "$name")"
                ((++index))
            done
            ;;
        SaveBlocksFuzz | SaveBlocksModelsFuzz)
            [[ -d $work/seed-game ]] || drive "$release" "$work/seed-game" 1 "play 30"
            for name in Ads SoundSettings SocialWallPost UserData SettingsData OrdersData TutorialData RoomsData \
                DiaryData DailyQuestData AnalyticsData TournamentsData SpecialOrderData QuestsData TownMapData \
                User_Name_Prefs; do
                value=$(sqlite3 "$work/seed-game/save.db" "select value from preferences where key = '$name'")
                [[ -z $value ]] || { printf "\\x$(printf %02x $index)" && printf '%s' "$value"; } >"$corpus/$name"
                ((++index))
            done
            ;;
    esac
}

# fuzz SECONDS: each target of the sanitizer build, side by side, with the dictionary beside its source if it has one.
fuzz() {
    local seconds=$1 target
    for target in "$sanitize"/*Fuzz; do
        seed "$(basename "$target")"
        side_by_side fuzz_one "$target" "$seconds"
    done
    settle "a fuzz target found a fault"
}

fuzz_one() {
    local target=$1 seconds=$2 name runs dictionary=()
    name=$(basename "$target")
    [[ ! -f $here/../fuzz/$name.dict ]] || dictionary=(-dict="$here/../fuzz/$name.dict")
    # The fake stacks that catch a use after return cost the save's target a third of its pace; the tests keep them.
    ASAN_OPTIONS=detect_stack_use_after_return=0${ASAN_OPTIONS:+:$ASAN_OPTIONS} \
        "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "${dictionary[@]}" \
        "$work/corpus-$name" >"$work/$name.log" 2>&1 ||
        { tail -n 40 "$work/$name.log"; fail "$name found a fault"; }
    runs=$(grep -oP 'stat::number_of_executed_units: *\K\d+' "$work/$name.log")
    echo "$name: $runs runs in $seconds s ($((runs / seconds)) a second), no fault"
}

# part NAME COMMAND...: runs the command when that part was asked for.
part() {
    local name=$1
    shift
    if [[ " ${parts[*]} " == *" $name "* ]]; then "$@"; fi
}

case $form in
    short)
        part play play_through 3
        part monkey monkey "$sanitize" 3 1500
        part kills kills 12
        part fuzz fuzz 15
        ;;
    long)
        part play play_through
        part monkey monkey "$release" 90 10000
        part monkey monkey "$sanitize" 10 10000
        part kills kills 200
        part fuzz fuzz 600
        ;;
    *) fail "the form is short or long" ;;
esac
