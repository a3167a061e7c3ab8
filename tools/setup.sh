#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Sumstack, builds it, and then either starts the
# game ("play") or runs every test ("test").
#
#   tools/setup.sh play    install what building and playing need, build the game alone
#                          (in build-play) and start it; prints a short summary, the full
#                          output goes to build-play/setup.log
#   tools/setup.sh test    install that and what the tests need, build everything and run
#                          every test twice: plainly (in build), then under AddressSanitizer
#                          and UndefinedBehaviorSanitizer (in build-sanitize). Both passes
#                          run even when the first fails; the last line sums up both, and
#                          the exit code is 1 when either failed.
#
# The two build in folders of their own, each configured in full every time, so neither
# can leave the other with a stale build or stale tests. SUMSTACK_JOBS sets the number of
# parallel jobs (all cores by default).
set -euo pipefail

mode=${1:-play}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SUMSTACK_BUILD:-$root/build}
playBuild=${SUMSTACK_PLAY_BUILD:-$root/build-play}
jobs=${SUMSTACK_JOBS:-$(nproc)}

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

# What building and playing the game need: one package a line.
playPackages=(
    g++
    cmake
    ninja-build
    pkg-config
    qt6-base-dev
    # The SVG library draws the window icon at build time; the game does not load it.
    qt6-svg-dev
    libgl-dev
    libsdl2-dev
    # The desktop's bell sound for the default beep (its sound theme's "bell" event).
    libcanberra-dev
    libfluidsynth-dev
    # ALSA, which the music's own writer fills (SDL's and FluidSynth's packages bring it).
    libasound2-dev
    # The sound server through ALSA's plugin for it, the music's first way out: the writer
    # fills a second of it once a second, where FluidSynth's own PulseAudio driver wakes
    # many times a second.
    libasound2-plugins
    # The font configuration library, given the program's own empty configuration.
    libfontconfig-dev
    timgm6mb-soundfont
    fonts-dejavu-core
    fonts-dejavu-extra
    # Keys read by their place (xkbcommon over X11 and Wayland), the Wayland platform.
    libxkbcommon-dev
    libxkbcommon-x11-dev
    # The X display's signs of a session bus, read over Qt's own connection.
    libxcb1-dev
    libwayland-dev
    xkb-data
    qt6-wayland
)

# What the tests need besides: GoogleTest, and a private X server with a window manager
# and the X tools the end-to-end tests drive it with. One package a line.
testPackages=(
    libgtest-dev
    xvfb
    xauth
    xdotool
    openbox
    x11-utils
    libx11-dev
    # dbus-launch: a desktop without a session bus, where the program must start none.
    dbus-x11
    # Qt's GTK theme, which Qt's own packages recommend: a GNOME or Xfce desktop has it.
    qt6-gtk-platformtheme
    # The tests' keyboard layouts and their Wayland compositor.
    x11-xkb-utils
    weston
    # The package test: building the Debian package and checking it as Debian does.
    dpkg-dev
    file
    lintian
    appstream
    desktop-file-utils
)

packages=("${playPackages[@]}")
[ "$mode" = test ] && packages+=("${testPackages[@]}")

# In play mode every command's output goes to the log; a failing step shows its last
# lines. In test mode everything is shown, as CI wants it.
log=/dev/null
if [ "$mode" = play ]; then
    mkdir -p "$playBuild"
    log=$playBuild/setup.log
    : >"$log"
    echo "sumstack: the full output goes to $log"
fi

# step DESCRIPTION COMMAND...: runs the command, quietly in play mode.
step() {
    local what=$1
    shift
    if [ "$mode" = test ]; then
        "$@"
        return
    fi
    echo "sumstack: $what"
    local from
    from=$(($(wc -l <"$log") + 1))
    if ! "$@" >>"$log" 2>&1; then
        echo "sumstack: $what failed; its last lines (all of it in $log):" >&2
        tail -n +"$from" "$log" | tail -n 40 >&2
        return 1
    fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    # sudo may ask for a password: not behind a quiet step.
    [ -z "$sudo" ] || $sudo true
    step "updating the package lists" \
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    step "installing ${#missing[@]} packages: ${missing[*]}" \
        $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

configure() { cmake -S "$root" -B "$1" -G Ninja "${@:2}"; }

# pass NAME FOLDER CMAKE-OPTIONS...: configures, builds and runs the tests in FOLDER; sets
# passResult to a few words on how it went. Returns 1 when anything failed.
pass() {
    local name=$1 folder=$2
    shift 2
    echo "=== $name pass: $folder"
    if ! configure "$folder" "$@"; then
        passResult="configuring failed"
        return 1
    fi
    if ! cmake --build "$folder" -j "$jobs"; then
        passResult="the build failed"
        return 1
    fi
    local out status=0
    out=$(mktemp)
    ctest --test-dir "$folder" --output-on-failure -j "$jobs" 2>&1 | tee "$out" || status=$?
    passResult=$(grep -E '^[0-9]+% tests passed' "$out" || echo "ctest ended with $status")
    rm -f "$out"
    return "$status"
}

case "$mode" in
play)
    # Games were once played from the test build's run folder: their scores come along.
    if [ ! -e "$playBuild/run/sumstack.dat" ] && [ -f "$build/run/sumstack.dat" ]; then
        mkdir -p "$playBuild/run"
        cp -p "$build/run/sumstack.dat" "$playBuild/run/sumstack.dat"
    fi
    step "configuring $playBuild (Release, the game alone)" configure "$playBuild" \
        -DCMAKE_BUILD_TYPE=Release -DSUMSTACK_TESTS=OFF -DSUMSTACK_TOOLS=OFF
    step "building the game with $jobs jobs" cmake --build "$playBuild" -j "$jobs"
    echo "sumstack: starting $playBuild/run/sumstack"
    cd "$playBuild/run"
    exec ./sumstack
    ;;
test)
    failed=0
    if ! pass plain "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMSTACK_TESTS=ON \
        -DSUMSTACK_TOOLS=ON; then
        failed=1
    fi
    plain=$passResult
    # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer; the
    # benchmarks and screenshot tools are not built there, no test runs them.
    if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 pass sanitizer \
        "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DSUMSTACK_SANITIZE=ON -DSUMSTACK_TESTS=ON \
        -DSUMSTACK_TOOLS=OFF; then
        failed=1
    fi
    sanitized=$passResult
    if ((failed)); then
        echo "sumstack: FAILED. plain: $plain; sanitizers: $sanitized"
    else
        echo "sumstack: passed. plain: $plain; sanitizers: $sanitized"
    fi
    exit "$failed"
    ;;
esac
