#!/usr/bin/env bash
# Builds the game and runs every test twice: in the normal build and under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds the Windows program and tests it under Wine; then the
# threaded scramble under ThreadSanitizer, and the model for 64-bit ARM under qemu-user.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
. tools/web.sh
ensure_packages play test package_check web windows
ensure_locales ru_RU en_US de_DE uk_UA
ensure_web_test_modules

configure build cmake --preset release -DBUILD_TESTING=ON -DCUBE_BENCHMARKS=ON
cmake --workflow --preset release
configure build-asan cmake --preset asan
cmake --workflow --preset asan
configure build-windows cmake --preset windows -DBUILD_TESTING=ON
cmake --workflow --preset windows
# The threaded scramble under ThreadSanitizer: the model's build alone, its threaded tests alone.
configure build-tsan cmake --preset tsan
cmake --workflow --preset tsan
# The model on 64-bit ARM, its NEON scramble among its tests, under qemu-user.
configure build-arm64 cmake --preset arm64
cmake --workflow --preset arm64
