#!/usr/bin/env bash
# wine_prefix.sh: makes the build folder's Wine prefix ready (WINEPREFIX names it), on an X
# display of its own, after ending whatever an earlier run left running in it.
set -euo pipefail
"$WINESERVER" -k 2>/dev/null || true
"$XVFB_RUN" -a "$WINE" wineboot --init
"$WINESERVER" -w
