#!/usr/bin/env bash
# table.sh <build folder>: builds the table of front-end behaviours for the browser in a browser
# build folder of its own and runs it in headless chromium (table.mjs).
set -euo pipefail
. tools/setup.sh
. tools/web.sh
dir=$1
configure "$dir" cmake --preset web -B "$dir" -DCUBE_WEB_CONTRACT=ON
cmake --build "$dir" --target contract_table
node tests/contract/web/table.mjs "$dir/tests/contract/web"
