#!/usr/bin/env bash
# Installs the game under a prefix (~/.local when none is given): a stripped Release
# build, from build-play (what "tools/setup.sh play" builds) when it exists, otherwise
# from a Release build this configures there itself.
#
#   tools/install.sh [PREFIX]  (SUMSTACK_JOBS sets the number of build jobs)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:-$HOME/.local}
build=${SUMSTACK_PLAY_BUILD:-$root/build-play}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMSTACK_TESTS=OFF -DSUMSTACK_TOOLS=OFF
fi
cmake --build "$build" -j "${SUMSTACK_JOBS:-$(nproc)}"
cmake --install "$build" --prefix "$prefix" --strip
