#!/usr/bin/env bash
# Runs the start-up benchmark on a private Xvfb screen of 1024x768 with openbox.
#
#   tools/bench/menu-bench.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
read -r -u 3 display
xvfb=$!
export DISPLAY=:$display QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
"$build/tools/bench/sumstack_menu_bench" "$build/run"
