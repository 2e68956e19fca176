#!/usr/bin/env bash
# Times a cold release build on 8 cores, or a cold `./check`, in a fresh clone of the committed tree with no compiler
# cache, and prints the seconds with the machine's load beside them.
#
#     tests/benchmarks/cold.sh build|check
set -euo pipefail
what=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$(git rev-parse --show-toplevel)" "$work/tree"
cd "$work/tree"
export CCACHE_DISABLE=1

load_before=$(cut -d ' ' -f 1 /proc/loadavg)
start=$SECONDS
case $what in
build)
    cmake --preset release >/dev/null
    cmake --build --preset release --parallel 8 >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; exit 1; }
    ;;
check)
    ./check >"$work/check.log" 2>&1 || { tail -n 40 "$work/check.log"; exit 1; }
    ;;
*)
    echo "usage: $0 build|check" >&2
    exit 2
    ;;
esac
echo "cold $what: $((SECONDS - start)) s (load average $load_before before, $(cut -d ' ' -f 1 /proc/loadavg) after)"
