#!/usr/bin/env bash
# Saves a picture of every window of the program in the four languages, as the fit check
# renders and checks them on Qt's offscreen platform: on an 800x600 screen in partial
# screen, and the windows that change most on the smallest screen also on 640x480.
# docs/gallery.md shows them.
#
#   tools/screenshots/take-windows.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/gallery/windows}
tool=$build/tools/fitcheck/sumstack_fitcheck
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The scenes of the fit check kept for the gallery, by the name the check saves them under.
scenes600="start-up-dialog start-up-dialog-sound-off-screen-switched splash
main-menu-language-panel level-chooser-3-how-to-play play-window-instructions
high-scores-name-editor high-scores-browsing information-page-2 information-page-4
box-warning-you-forgot-to-fill-in-yo box-warning-hast-forgetten-dyn-namme
box-warning-je-bent-vergeten-je-naam box-warning-has-olvidado-escribir-t"
scenes480="main-menu level-chooser-2-how-to-play information-page-2 high-scores-browsing"

take() { # WIDTH HEIGHT SCENES
    cat > "$work/screen.json" <<JSON
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": $1, "height": $2,
  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
    rm -rf "$work/pictures"
    mkdir -p "$work/pictures"
    SUMSTACK_FIT_PICTURES="$work/pictures" QT_SCALE_FACTOR=1 \
        QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
        XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work} "$tool" > /dev/null 2>&1 || true
    for scene in $3; do
        for language in english spanish dutch frisian; do
            picture="$work/pictures/$scene-$2-partial-$language.png"
            if [ -f "$picture" ]; then cp "$picture" "$out/"; fi
        done
    done
}
take 800 600 "$scenes600"
take 640 480 "$scenes480"
