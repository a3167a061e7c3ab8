#!/usr/bin/env bash
# Runs the start-up steps benchmark of a build; it starts its own Xvfb screens of 1024x768
# with openbox (one for the warm starts, a new one for every first start).
#
#   tools/bench/menu-bench.sh [BUILD_DIR] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
"$build/tools/bench/sumstack_menu_bench" "$build/run" "${2:-10}"
