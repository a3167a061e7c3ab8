#!/bin/bash
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan on) in their own build
# folder and runs each of them for SECONDS, one after the other (or only the named ones).
#   tools/fuzz/run-fuzz.sh SECONDS [BUILD_DIR] [TARGET...]
# Targets: datafile, midicheck, musicload, levelparser, nameform. BUILD_DIR (default
# build-fuzz in the source tree) keeps the binaries; the corpus, the findings and the log
# of a target are in BUILD_DIR/tools/fuzz/TARGET. Exits non-zero on a finding.
set -euo pipefail

seconds=${1:?usage: run-fuzz.sh SECONDS [BUILD_DIR] [TARGET...]}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${2:-$root/build-fuzz}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(datafile midicheck musicload levelparser nameform)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" -DSUMSTACK_FUZZ=ON -DSUMSTACK_TESTS=OFF \
    -DSUMSTACK_TOOLS=OFF -DSUMSTACK_FUZZ_SECONDS="$seconds" > /dev/null
failed=0
for target in "${targets[@]}"; do
    log=$build/tools/fuzz/$target/fuzz.log
    mkdir -p "$(dirname "$log")"
    set +e
    ninja -C "$build" "fuzz-$target" > "$log" 2>&1
    status=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${runs:-unknown} executions in $seconds s; exit status $status; log $log"
    if [ "$status" -ne 0 ]; then
        grep -E 'ERROR|SUMMARY|Test unit written|error:' "$log" || true
        failed=1
    fi
done
exit "$failed"
