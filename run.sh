#!/usr/bin/env bash
# Builds the game if needed and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
if [ "${1:-}" = "--web" ]; then
    # The browser version: ./run.sh --web [--port N]
    . tools/web.sh
    ensure_web_packages
    build_site build-web
    serve_site build-web/site "$([ "${2:-}" = "--port" ] && echo "${3:?}" || echo 8000)"
    exit 0
fi
ensure_packages
build_tree build -DCMAKE_BUILD_TYPE=Release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on: start ./run.sh from a desktop session, or under a virtual one with: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build/zorvan_cube "$@"
