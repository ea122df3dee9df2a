#!/usr/bin/env bash
# configure_test.sh: the scripts' configure step shows configure's own error and keeps the build
# folder when a CMakeLists.txt is at fault, and starts afresh only a folder whose cache was made
# for another source folder.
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

configure "$work/build" cmake -S "$work/a" -B "$work/build" >/dev/null 2>&1 || fail "a sound project did not configure"
touch "$work/build/kept"

# A mistake in the CMakeLists.txt: configure's message is shown, the folder stays.
echo 'message(FATAL_ERROR "a deliberate mistake")' >>"$work/a/CMakeLists.txt"
err=$(configure "$work/build" cmake -S "$work/a" -B "$work/build" 2>&1 >/dev/null) && fail "a broken project configured"
grep -q 'a deliberate mistake' <<<"$err" || fail "configure's own error was not shown: [$err]"
[ -e "$work/build/kept" ] || fail "a broken CMakeLists.txt cleared the build folder"

# A cache made for another source folder: cleared, then configured.
out=$(configure "$work/build" cmake -S "$work/b" -B "$work/build" 2>&1) || fail "the folder was not configured afresh: [$out]"
[ -e "$work/build/kept" ] && fail "a cache of another source folder was kept"
grep -q "CMAKE_HOME_DIRECTORY:INTERNAL=$work/b" "$work/build/CMakeCache.txt" || fail "the new cache is not for the new source folder"

finish "configure step"
