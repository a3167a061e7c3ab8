#!/usr/bin/env bash
# Saves pictures of the main menu and the level chooser for every screen class and
# language in partial screen, and in full screen in English, on Qt's offscreen platform
# with a screen of each class. docs/gallery.md shows them.
#
#   tools/screenshots/take-menus.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/gallery}
tool=$build/tools/screenshots/sumstack_menu_screenshots
mkdir -p "$out"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

declare -A widths=([480]=640 [600]=800 [768]=1024)
names=(x english spanish dutch frisian)
for height in 480 600 768; do
    cat > "$config/$height.json" <<JSON
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": ${widths[$height]},
  "height": $height, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
    for mode in partial full; do
        languages="1 2 3 4"
        [ "$mode" = full ] && languages=1
        for language in $languages; do
            operation=$(( (language + ${height:0:1}) % 4 + 1 ))
            QT_QPA_PLATFORM="offscreen:configfile=$config/$height.json" \
                XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$config} \
                "$tool" "$height" "$mode" "$language" "$operation" \
                "$out/menu-$height-$mode-${names[$language]}.png" \
                "$out/chooser-$height-$mode-${names[$language]}.png"
        done
    done
done
