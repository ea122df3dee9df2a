#!/usr/bin/env bash
# wine_prefix.sh: makes the build folder's Wine prefix ready (WINEPREFIX names it), on an X
# display of its own, after ending whatever an earlier run left running in it.
set -euo pipefail
"$WINESERVER" -k 2>/dev/null || true
"$XVFB_RUN" -a "$WINE" wineboot --init
# The table of front-end behaviours frames its windows with Wine's own frames rather than a window
# manager's: no window manager runs on the tests' displays, and so the close box and the frame are
# the system's own, where a player clicks them, and no hidden window waits for a window manager.
"$WINE" reg add 'HKCU\Software\Wine\AppDefaults\win32_contract_test.exe\X11 Driver' /v Managed \
    /d N /f >/dev/null
"$WINESERVER" -w
