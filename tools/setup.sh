#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Sumstack, builds it, and then either starts the
# game ("play") or runs every test ("test").
#
#   tools/setup.sh play    install what is missing, build, start the game (in build-play)
#   tools/setup.sh test    install what is missing, build, run every test (in build and
#                          build-sanitize)
#
# The two build in folders of their own, each configured in full every time, so neither
# can leave the other with a stale build or stale tests.
set -euo pipefail

mode=${1:-play}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SUMSTACK_BUILD:-$root/build}
playBuild=${SUMSTACK_PLAY_BUILD:-$root/build-play}

case "$mode" in
play | test) ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

# The game opens windows; say so before anything is installed or built.
if [ "$mode" = play ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "sumstack: needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY)" >&2
    exit 1
fi

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libsdl2-dev
    libfluidsynth-dev timgm6mb-soundfont
    libgtest-dev
    fonts-dejavu-core fonts-dejavu-extra
    # Keys read by their place (xkbcommon over X11 and Wayland), the Wayland platform.
    libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev xkb-data qt6-wayland
    xvfb xauth xdotool openbox x11-utils libx11-dev
    # The tests' keyboard layouts and their Wayland compositor.
    x11-xkb-utils weston
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
configure() { cmake -S "$root" -B "$1" -G Ninja "${@:2}"; }

case "$mode" in
play)
    # Games were once played from the test build's run folder: their scores come along.
    if [ ! -e "$playBuild/run/sumstack.dat" ] && [ -f "$build/run/sumstack.dat" ]; then
        mkdir -p "$playBuild/run"
        cp -p "$build/run/sumstack.dat" "$playBuild/run/sumstack.dat"
    fi
    configure "$playBuild" -DCMAKE_BUILD_TYPE=Release -DSUMSTACK_TESTS=OFF
    cmake --build "$playBuild" -j "$jobs"
    cd "$playBuild/run"
    exec ./sumstack
    ;;
test)
    configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMSTACK_TESTS=ON
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSUMSTACK_SANITIZE=ON -DSUMSTACK_TESTS=ON
    cmake --build "$build-sanitize" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build-sanitize" --output-on-failure -j "$jobs"
    ;;
esac
