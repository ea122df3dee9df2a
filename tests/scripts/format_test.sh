#!/usr/bin/env bash
# The C++ sources and headers that git tracks are as clang-format lays them out with the project's
# .clang-format. Only C++ goes through the formatter: CMake files and scripts keep their own layout.
set -uo pipefail
cd "$(dirname "$0")/../.."
clang_format=${1:-clang-format}
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ file is tracked"; exit 1; }
"$clang_format" --dry-run --Werror "${files[@]}"
