#!/usr/bin/env bash
# Builds the game if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages "${game_packages[@]}" "${test_packages[@]}"
configure release build
cmake --build --preset game

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: start ./run.sh from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build/zorvan_cube "$@"
