#!/bin/bash
# Runs every fuzz target of a build for a short time, as many at once as there are cores, each
# from its seed corpus and with its dictionary. A crash, a broken property, an input that takes
# too long or too much memory fails the run: its input is printed in base64 and kept.
#
#   fuzz/run.sh BUILD_DIR OUT_DIR [SECONDS]
#
# Each target's log, grown corpus and findings go to OUT_DIR/NAME/, made anew. SECONDS (default
# 90) is the time for all of them: each target gets SECONDS divided by the number of rounds the
# cores need to run them all.
set -euo pipefail
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
build=$1
out=$2
budget=${3:-90}

targets=()
for program in "$build"/fuzz/fuzz_*; do
    [ -x "$program" ] && [ -f "$program" ] && targets+=("$(basename "$program")")
done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
jobs=$(nproc)
rounds=$(((${#targets[@]} + jobs - 1) / jobs))
seconds=$((budget / rounds))
echo "fuzz: ${#targets[@]} targets, $jobs at a time, $seconds s each"

mkdir -p "$out"

# One target: the corpus it grows is a scratch copy, the repository's stays as it is. Every
# input answers within 10 s and 2 GB, and no single allocation passes 256 MB.
run_one() {
    local target=$1 name=${1#fuzz_}
    local work="$out/$name"
    rm -rf "$work"
    mkdir -p "$work/corpus"
    local dict=()
    [ -f "$fuzz_dir/dict/$name.dict" ] && dict=("-dict=$fuzz_dir/dict/$name.dict")
    local status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=256 -print_final_stats=1 -artifact_prefix="$work/" "${dict[@]}" \
        "$work/corpus" "$fuzz_dir/corpus/$name" >"$work/log" 2>&1 || status=$?
    echo "$status" >"$work/status"
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    run_one "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    name=${target#fuzz_}
    work="$out/$name"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    if [ "$(cat "$work/status")" = 0 ]; then
        echo "fuzz: $target: ${runs:-?} runs, ${speed:-?}/s, nothing found"
        continue
    fi
    failed=1
    echo "fuzz: $target FAILED (exit status $(cat "$work/status")); its log ends:"
    tail -n 40 "$work/log" | sed 's/^/    /'
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* "$work"/slow-unit-*; do
        [ -f "$input" ] || continue
        echo "fuzz: $target: the input, kept as $input (add it to fuzz/corpus/$name/ once fixed):"
        base64 -w 0 "$input"
        echo
    done
done
exit "$failed"
