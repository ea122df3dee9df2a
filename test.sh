#!/usr/bin/env bash
# Builds the game and runs every tier of tests: the browser build first, whose site and table the
# release build's browser tier runs; the release build with its Debian package, and the unit,
# desktop, browser, package and storm tiers; the same program under AddressSanitizer and
# UndefinedBehaviorSanitizer with the unit, desktop and storm tiers; then the Windows program,
# with the windows and storm tiers under Wine. The unit tier alone: cmake --workflow --preset unit.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
. tools/web.sh
ensure_packages play test package_check web windows
ensure_locales ru_RU en_US de_DE uk_UA
ensure_web_test_modules

# shellcheck disable=SC2046
cmake --workflow --preset web $(fresh_unless_usable build-web)
# shellcheck disable=SC2046
cmake --workflow --preset release $(fresh_unless_usable build)
# shellcheck disable=SC2046
cmake --workflow --preset asan $(fresh_unless_usable build-asan)
# shellcheck disable=SC2046
cmake --workflow --preset windows $(fresh_unless_usable build-windows)
