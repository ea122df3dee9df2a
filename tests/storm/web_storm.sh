#!/usr/bin/env bash
# web_storm.sh <site build folder> <picture_cells> [storm options]: builds the site and storms it
# in chromium.
set -euo pipefail
. tools/setup.sh
. tools/web.sh
build_site "$1"
site="$1/site"
tool="$2"
shift 2
node tests/storm/web_storm.mjs "$site" "$tool" "$@"
