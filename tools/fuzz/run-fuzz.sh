#!/bin/bash
# Builds the fuzz target of the data record parser, the high-score table operations and
# the name conversion with clang's libFuzzer (ASan and UBSan on) and runs it.
#   tools/fuzz/run-fuzz.sh SECONDS [WORKDIR]
# WORKDIR (default build-fuzz in the source tree) keeps the binary, the corpus, the log
# and any crash input. Prints the number of executions; exits non-zero on a finding.
set -euo pipefail

seconds=${1:?usage: run-fuzz.sh SECONDS [WORKDIR]}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${2:-$root/build-fuzz}
mkdir -p "$work/corpus" "$work/findings"
cxx=${CXX_FUZZ:-clang++-14}
flags=(-std=c++20 -g -O1 -I"$root")
library=("$root"/scores/{datarecord,highscoretable,scorebook,windows1252}.cpp)

"$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$here/datafile_fuzz.cpp" "${library[@]}" -o "$work/datafile_fuzz"

# Seeds: the shipped data file, the same with a name typed after it, and a few names.
"$cxx" "${flags[@]}" -O1 "$root/tools/datafile/make_datafile.cpp" "${library[@]}" \
    "$root"/scores/{datafile,datafileerror,safereplace}.cpp -o "$work/make_datafile"
"$work/make_datafile" "$work/corpus/default.dat"
{ cat "$work/corpus/default.dat"; printf 'J\xc3\xbcrgen \xe2\x82\xac'; } > "$work/corpus/default-name.dat"
printf 'Zo\xc3\xab' > "$work/corpus/name-latin"
printf '\xe6\x9d\x8e\xf0\x9f\x98\x80' > "$work/corpus/name-foreign"

set +e
"$work/datafile_fuzz" -max_total_time="$seconds" -max_len=3000 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" > "$work/fuzz.log" 2>&1
status=$?
set -e
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -1)
echo "executions: ${runs:-unknown} in $seconds s; exit status $status; log $work/fuzz.log"
if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|SUMMARY|Test unit written' "$work/fuzz.log" || true
fi
exit "$status"
