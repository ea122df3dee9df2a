#!/usr/bin/env bash
# Builds the game and runs every test twice: in the normal build and under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
. tools/setup.sh
ensure_packages

build_tree build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j 2

build_tree build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCUBE_SANITIZE=ON -DCUBE_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j 2
