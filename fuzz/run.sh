#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a bounded time, starting from the corpus kept in fuzz/corpus, and
# prints the executions and time of each. Inputs found on the way go to a scratch folder; with
# --merge those that reach new code are added to fuzz/corpus. A failing input is kept in
# BUILD_DIR/fuzz-artifacts, with the command that reproduces it.
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [--merge]
# The targets are built by:
#   CC=clang-14 CXX=clang++-14 cmake -S fuzz -B BUILD_DIR -G Ninja && cmake --build BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET] [--merge]}" && pwd)
seconds=${2:-10}
merge=${3:-}
targets=(number_reading number_forms equation_solver math_table preference question_form
    decimal_conversion)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
printf '%-16s %12s %9s %10s %7s\n' target executions seconds "execs/s" corpus
for t in "${targets[@]}"; do
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096
        -print_final_stats=1 -artifact_prefix="$scratch/$t-")
    [ "$t" = number_forms ] || options+=(-dict="$here/numbers.dict")
    mkdir -p "$scratch/$t"
    log="$scratch/$t.log"
    began=$(date +%s.%N)
    if ! "$build/fuzz_$t" "${options[@]}" "$scratch/$t" "$here/corpus/$t" >"$log" 2>&1; then
        status=1
        mkdir -p "$build/fuzz-artifacts"
        echo "fuzz_$t FAILED:" >&2
        grep -E -m5 'check failed|runtime error|ERROR: |SUMMARY' "$log" >&2 || true
        grep -B3 '^artifact_prefix' "$log" | head -3 >&2 || true
        for found in "$scratch/$t"-*; do
            [ -e "$found" ] || continue
            cp "$found" "$build/fuzz-artifacts/"
            echo "reproduce: $build/fuzz_$t $build/fuzz-artifacts/$(basename "$found")" >&2
        done
    fi
    ended=$(date +%s.%N)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    runs=${runs:-0}
    took=$(awk -v a="$began" -v b="$ended" 'BEGIN { printf "%.1f", b - a }')
    rate=$(awk -v r="$runs" -v t="$took" 'BEGIN { printf "%.0f", (t > 0 ? r / t : 0) }')
    printf '%-16s %12s %9s %10s %7s\n' "$t" "$runs" "$took" "$rate" \
        "$(find "$here/corpus/$t" -type f | wc -l)+$(find "$scratch/$t" -type f | wc -l)"
    if [ "$merge" = --merge ]; then
        "$build/fuzz_$t" -merge=1 "$here/corpus/$t" "$scratch/$t" >"$log.merge" 2>&1
    fi
done
exit $status
