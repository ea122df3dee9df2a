#!/usr/bin/env bash
# Builds the game if needed and starts it; with --web [--port N], builds the browser version and
# serves it on 127.0.0.1 instead.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
if [ "${1:-}" = "--web" ]; then
    . tools/web.sh
    ensure_web_packages
    build_site build-web
    serve_site build-web/site "$([ "${2:-}" = "--port" ] && echo "${3:?}" || echo 8000)"
    exit 0
fi
ensure_packages "${game_packages[@]}" "${test_packages[@]}"
configure release build
cmake --build --preset game

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: start ./run.sh from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build/zorvan_cube "$@"
