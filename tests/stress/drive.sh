# Sourced by the scripts that play the game through its driver. Each sets `work` to a folder of its own first.

fail() { echo "FAILED: $*"; exit 1; }

# drive BUILD DATA SEED COMMAND...: one command a line, with the driver's own seed when SEED is empty. Fails unless
# every answer is ok.
drive() {
    local build=$1 data=$2 seed=$3
    shift 3
    # Beside its data, so that drives of different folders can run side by side.
    local answers=$data.answers said=$data.said
    printf '%s\n' "$@" | "$build/tuckaway-drive" --data-dir "$data" ${seed:+--seed "$seed"} >"$answers" \
        2>"$said" || fail "the driver ended with $? on $data: $(tail -n 3 "$answers" "$said")"
    if grep -v '"ok":true' "$answers" >/dev/null; then fail "$(grep -v '"ok":true' "$answers" | head -n 1)"; fi
}
