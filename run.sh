#!/usr/bin/env bash
# Builds the game if needed and starts it; with --web [--port N], builds the browser version and
# serves it on 127.0.0.1 instead; with --windows, builds the Windows program and starts it under
# Wine.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: ./run.sh [--web [--port N] | --windows]   (N: a port from 1 to 65535, 8000 by default)" >&2
    exit 2
}

if [ "${1:-}" = "--web" ]; then
    port=8000
    case "$#:${2:-}" in
        1:) ;;
        3:--port)
            [[ "$3" =~ ^[0-9]{1,5}$ ]] && [ $((10#$3)) -ge 1 ] && [ $((10#$3)) -le 65535 ] || usage
            port=$((10#$3))
            ;;
        *) usage ;;
    esac
    . tools/setup.sh
    . tools/web.sh
    ensure_packages play web
    # A configured folder reconfigures itself when the build needs it.
    fresh=$(fresh_unless_usable build-web)
    [ -z "$fresh" ] || cmake --preset web "$fresh"
    cmake --build --preset site
    exec python3 tools/serve_site.py build-web/site "$port"
fi

no_display() {
    echo "No display to open the window on: start ./run.sh from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
    exit 1
}

if [ "${1:-}" = "--windows" ]; then
    [ $# -eq 1 ] || usage
    . tools/setup.sh
    ensure_packages play windows
    fresh=$(fresh_unless_usable build-windows)
    [ -z "$fresh" ] || cmake --preset windows "$fresh" -DBUILD_TESTING=OFF
    cmake --build build-windows --target zorvan_cube
    [ -n "${DISPLAY:-}" ] || no_display
    # Wine keeps its Windows folder in the build folder, apart from the user's own.
    export WINEPREFIX="$PWD/build-windows/wineprefix" WINEDEBUG=-all
    exec wine build-windows/zorvan_cube.exe
fi

. tools/setup.sh
ensure_packages play
# A first configure here builds the game alone; once test.sh has configured the folder with its
# tests, it stays so. A configured folder reconfigures itself when the build needs it.
fresh=$(fresh_unless_usable build)
[ -z "$fresh" ] || cmake --preset release "$fresh" -DBUILD_TESTING=OFF -DCUBE_BENCHMARKS=OFF
cmake --build --preset game

[ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || no_display
exec build/zorvan_cube "$@"
