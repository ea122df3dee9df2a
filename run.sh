#!/usr/bin/env bash
# Builds the game if needed and starts it; with --web [--port N], builds the browser version and
# serves it on 127.0.0.1 instead.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
    echo "usage: ./run.sh [--web [--port N]]   (N: a port from 1 to 65535, 8000 by default)" >&2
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
    build_site build-web
    exec python3 tools/serve_site.py build-web/site "$port"
fi

. tools/setup.sh
ensure_packages play
# A first configure here builds the game alone; once test.sh has configured the folder with its
# tests, it stays so.
if [ -f build/CMakeCache.txt ]; then
    configure build cmake --preset release
else
    configure build cmake --preset release -DBUILD_TESTING=OFF -DCUBE_BENCHMARKS=OFF
fi
cmake --build --preset game

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: start ./run.sh from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build/zorvan_cube "$@"
