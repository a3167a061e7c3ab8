#!/bin/bash
# Builds the fuzz targets with clang's libFuzzer (ASan and UBSan on) in their own build
# folder and runs the data file target for SECONDS.
#   tools/fuzz/run-fuzz.sh SECONDS [BUILD_DIR]
# BUILD_DIR (default build-fuzz in the source tree) keeps the binaries; the corpus, the
# findings and the log are in BUILD_DIR/tools/fuzz/datafile. Exits non-zero on a finding.
set -euo pipefail

seconds=${1:?usage: run-fuzz.sh SECONDS [BUILD_DIR]}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${2:-$root/build-fuzz}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++-14}" -DSUMSTACK_FUZZ=ON -DSUMSTACK_TESTS=OFF \
    -DSUMSTACK_FUZZ_SECONDS="$seconds" > /dev/null
log=$build/tools/fuzz/datafile/fuzz.log
mkdir -p "$(dirname "$log")"
set +e
ninja -C "$build" fuzz-datafile > "$log" 2>&1
status=$?
set -e
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
echo "executions: ${runs:-unknown} in $seconds s; exit status $status; log $log"
if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|SUMMARY|Test unit written|error:' "$log" || true
fi
exit "$status"
