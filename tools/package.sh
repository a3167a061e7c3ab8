#!/usr/bin/env bash
# Builds the Debian package sumstack_<version>_amd64.deb from a Release build of its own
# (build-package) and leaves it in that folder.
#
#   tools/package.sh          (SUMSTACK_JOBS sets the number of build jobs)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SUMSTACK_PACKAGE_BUILD:-$root/build-package}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUMSTACK_TESTS=OFF -DSUMSTACK_TOOLS=OFF
cmake --build "$build" -j "${SUMSTACK_JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB)
ls "$build"/sumstack_*_amd64.deb
