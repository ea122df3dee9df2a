#!/usr/bin/env bash
# Builds the game and runs every test twice: in the normal build and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages "${game_packages[@]}" "${test_packages[@]}"
. tools/web.sh
ensure_web_packages

configure release build
cmake --workflow --preset release
configure asan build-asan
cmake --workflow --preset asan
