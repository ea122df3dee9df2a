#!/usr/bin/env bash
# Builds the game and runs every tier of tests. The release build is configured first: the cross
# builds run its native tools (the icon's drawing, the drivers of the Windows tests) rather than
# compiling their own. Then the browser build, whose site and table the release build's browser
# tier runs; the release build with its Debian package and the unit, desktop, browser, package and
# storm tiers; the same program under AddressSanitizer and UndefinedBehaviorSanitizer with the
# unit, desktop and storm tiers; the Windows program with the windows and storm tiers under Wine;
# the threaded scramble under ThreadSanitizer; the game and its Debian package for 64-bit ARM, its
# unit tests and one start of the program under qemu-user.
# The unit tier alone needs none of this: cmake --workflow --preset unit.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
. tools/web.sh
ensure_packages play test package_check web windows arm64
ensure_locales ru_RU en_US de_DE uk_UA
ensure_web_test_modules

# shellcheck disable=SC2046
cmake --preset release $(fresh_unless_usable build)
# shellcheck disable=SC2046
cmake --workflow --preset web-test $(fresh_unless_usable build-web)
cmake --workflow --preset release
# shellcheck disable=SC2046
cmake --workflow --preset asan $(fresh_unless_usable build-asan)
# shellcheck disable=SC2046
cmake --preset windows $(fresh_unless_usable build-windows) -DCUBE_HOST_BUILD="$PWD/build"
cmake --workflow --preset windows
# The threaded scramble under ThreadSanitizer: the model's build alone, its threaded tests alone.
# shellcheck disable=SC2046
cmake --workflow --preset tsan $(fresh_unless_usable build-tsan)
# The game for 64-bit ARM, its NEON scramble among its unit tests, under qemu-user.
# shellcheck disable=SC2046
cmake --workflow --preset arm64 $(fresh_unless_usable build-arm64)
