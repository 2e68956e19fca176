# Sourced by the scripts that play the game through its driver. Each sets `work` to a folder of its own first.

fail() { echo "FAILED: $*"; exit 1; }

# drive BUILD DATA SEED COMMAND...: one command a line, with the driver's own seed when SEED is empty. Fails unless
# every answer is ok.
drive() {
    local build=$1 data=$2 seed=$3
    shift 3
    printf '%s\n' "$@" | "$build/tuckaway-drive" --data-dir "$data" ${seed:+--seed "$seed"} >"$work/answers" \
        2>"$work/said" || fail "the driver ended with $? on $data: $(tail -n 3 "$work/answers" "$work/said")"
    if grep -v '"ok":true' "$work/answers" >/dev/null; then fail "$(grep -v '"ok":true' "$work/answers" | head -n 1)"; fi
}
