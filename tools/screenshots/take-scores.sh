#!/usr/bin/env bash
# Saves a picture of the high-score window with a new entry pending for each of the six
# layout cases and both colour schemes, on Qt's offscreen platform with a screen of each
# class.
#
#   tools/screenshots/take-scores.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$build/screenshots}
tool=$build/tools/screenshots/sumstack_scores_screenshots
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

declare -A widths=([480]=640 [600]=800 [768]=1024)
operation=1
language=1
for height in 480 600 768; do
    cat > "$config/$height.json" <<JSON
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": ${widths[$height]},
  "height": $height, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": ${DPR:-1} } ] }
JSON
    for mode in full partial; do
        for scheme in simple sophisticated; do
            QT_QPA_PLATFORM="offscreen:configfile=$config/$height.json" \
                XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$config} \
                "$tool" "$height" "$mode" "$scheme" "$operation" "$language" \
                "$out/scores-$height-$mode-$scheme.png"
            operation=$((operation % 4 + 1))
            language=$((language % 4 + 1))
        done
    done
done
