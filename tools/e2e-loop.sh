#!/usr/bin/env bash
# Runs the end-to-end tests again and again with every core kept busy, to show that they
# wait for what they need rather than for a lucky moment.
#
#   tools/e2e-loop.sh [BUILD [RUNS]]    (defaults: build, 50)
set -uo pipefail

build=${1:-build}
runs=${2:-50}
log=$(mktemp /tmp/sumstack-e2e-loop.XXXXXX)

load=()
for _ in $(seq "$(nproc)"); do
    yes >/dev/null &
    load+=($!)
done
trap 'kill "${load[@]}" 2>/dev/null' EXIT

failed=0
for run in $(seq "$runs"); do
    if ! ctest --test-dir "$build" -L e2e -j "$(nproc)" --output-on-failure >>"$log" 2>&1; then
        failed=$((failed + 1))
        echo "run $run failed"
    fi
done
echo "$runs runs, $failed failed (log: $log)"
[ "$failed" -eq 0 ]
