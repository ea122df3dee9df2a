#!/usr/bin/env bash
# web_test.sh <site build folder> <native_picture>: builds the site and drives it in chromium.
set -euo pipefail
. tools/setup.sh
. tools/web.sh
build_site "$1"
node tests/web/web_test.mjs "$1/site" "$2"
