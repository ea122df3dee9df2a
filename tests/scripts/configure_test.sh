#!/usr/bin/env bash
# configure_test.sh: the scripts ask CMake for a fresh configure (--fresh) only for a build folder
# whose cache cannot be used: none yet, one made for another source folder, or with another
# generator. A cache made here is kept, and CMake's own error shows when a CMakeLists.txt is at
# fault.
set -uo pipefail
cd "$(dirname "$0")/../.."
. tools/setup.sh
. tests/scripts/checks.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/a" "$work/b"
for source in a b; do
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(%s NONE)\n' "$source" >"$work/$source/CMakeLists.txt"
done
unset CMAKE_GENERATOR

[ "$(fresh_unless_usable "$work/build" "$work/a")" = --fresh ] || fail "a folder without a cache was not configured afresh"
cmake $(fresh_unless_usable "$work/build" "$work/a") -S "$work/a" -B "$work/build" >/dev/null 2>&1 ||
    fail "a sound project did not configure"
touch "$work/build/kept"
[ -z "$(fresh_unless_usable "$work/build" "$work/a")" ] || fail "a usable cache was not kept"

# A mistake in the CMakeLists.txt: CMake's message is shown, the folder stays.
echo 'message(FATAL_ERROR "a deliberate mistake")' >>"$work/a/CMakeLists.txt"
err=$(cmake $(fresh_unless_usable "$work/build" "$work/a") -S "$work/a" -B "$work/build" 2>&1 >/dev/null) &&
    fail "a broken project configured"
grep -q 'a deliberate mistake' <<<"$err" || fail "CMake's own error was not shown: [$err]"
[ -e "$work/build/kept" ] || fail "a broken CMakeLists.txt cleared the build folder"
[ -z "$(fresh_unless_usable "$work/build" "$work/a")" ] || fail "a broken CMakeLists.txt discarded the cache"

# A cache made for another source folder, or with another generator: configured afresh.
[ "$(fresh_unless_usable "$work/build" "$work/b")" = --fresh ] || fail "a cache of another source folder was used"
[ "$(CMAKE_GENERATOR=Ninja fresh_unless_usable "$work/build" "$work/a")" = --fresh ] ||
    fail "a cache of another generator was used"
out=$(cmake $(fresh_unless_usable "$work/build" "$work/b") -S "$work/b" -B "$work/build" 2>&1) ||
    fail "the folder was not configured afresh: [$out]"
grep -q "CMAKE_HOME_DIRECTORY:INTERNAL=$(cd "$work/b" && pwd -P)" "$work/build/CMakeCache.txt" ||
    fail "the new cache is not for the new source folder"

finish "configure step"
