#!/bin/sh
# Set-up shared by the two README commands: installs what is missing from
# Debian's packages, configures and builds; then either starts the game
# ("run") or runs every test ("test").
set -eu

cd "$(dirname "$0")/.."
ROOT=$(pwd)

# Every package the project uses, by name.
PACKAGES="g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
 qt6-base-dev qt6-translations-l10n libsdl2-mixer-dev fonts-liberation espeak-ng sox
 xvfb xauth xdotool imagemagick faketime"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi

JOBS=$(nproc 2>/dev/null || echo 2)

# The card faces come from Debian's public-domain tarot deck.
if [ -x scripts/fetch-card-faces.sh ]; then
    scripts/fetch-card-faces.sh
fi

build() { # folder, target ("all" for everything), extra cmake arguments...
    dir=$1
    target=$2
    shift 2
    cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja "$@" >/dev/null
    cmake --build "$ROOT/$dir" -j "$JOBS" --target "$target"
}

case "${1:-run}" in
run)
    # Only the game and its pictures, sounds and voices: the tests and the
    # benchmarks are the test command's business.
    build build Belvorin -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec build/game/Belvorin
    ;;
test)
    # Debug checks (bounds, assertions) at -O1: the long randomized runs need the speed.
    build build-test all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
    ctest --test-dir "$ROOT/build-test" --output-on-failure -j "$JOBS"
    # The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
    # The sanitizer must be the first library loaded: a preloaded one (a
    # clock faked for the whole command) stays out; the core's tests run on
    # fake clocks of their own.
    unset LD_PRELOAD
    build build-asan all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DBELVORIX_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$ROOT/build-asan" --output-on-failure -j "$JOBS" -L core
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
