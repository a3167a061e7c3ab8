#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Sumstack, builds it, and then either starts the
# game ("play") or runs every test ("test").
#
#   tools/setup.sh play    install what is missing, build, start the game
#   tools/setup.sh test    install what is missing, build, run every test
set -euo pipefail

mode=${1:-play}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SUMSTACK_BUILD:-$root/build}

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libsdl2-dev
    libfluidsynth-dev timgm6mb-soundfont
    libgtest-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth xdotool openbox x11-utils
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
    configure "$build" -DCMAKE_BUILD_TYPE=Release -DSUMSTACK_TESTS=OFF
    cmake --build "$build" -j "$jobs"
    cd "$build/run"
    exec ./sumstack
    ;;
test)
    configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    configure "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSUMSTACK_SANITIZE=ON
    cmake --build "$build-sanitize" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$build-sanitize" --output-on-failure -j "$jobs"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
