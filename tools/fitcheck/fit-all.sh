#!/usr/bin/env bash
# Runs the fit check for the seven screen cases (640x480, 800x600, 1024x768 and 1280x1024,
# each in both modes) on Qt's offscreen platform and prints every misfit.
#
#   tools/fitcheck/fit-all.sh [BUILD_DIR]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
tool=$build/tools/fitcheck/sumstack_fitcheck
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
status=0
for size in 640x480 800x600 1024x768 1280x1024; do
    cat > "$config/$size.json" <<JSON
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": ${size%x*},
  "height": ${size#*x}, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
    QT_QPA_PLATFORM="offscreen:configfile=$config/$size.json" QT_SCALE_FACTOR=1 \
        XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$config} "$tool" > "$config/report" 2>/dev/null \
        || status=1
    grep "^misfit" "$config/report" || true
done
exit $status
