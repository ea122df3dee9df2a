#!/usr/bin/env bash
# language_test.sh <program.exe> <locale> <caption>: the Windows program under Wine, whose user
# language follows LANG, shows its main window with the caption of that language: English under
# en_US.UTF-8, Russian under ru_RU.UTF-8 (locales that tools/setup.sh makes).
set -euo pipefail
if [ "${1:-}" != --on-display ]; then
    exec "$XVFB_RUN" -a bash "$0" --on-display "$@"
fi
program=$2 locale=$3 caption=$4
"$WINESERVER" -k 2>/dev/null || true
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$WINE" "$program" >/dev/null 2>&1 &
pid=$!
finish() {
    kill "$pid" 2>/dev/null || true
    "$WINESERVER" -k 2>/dev/null || true
}
trap finish EXIT
if window=$(timeout 120 "$XDOTOOL" search --sync --onlyvisible --class zorvan_cube.exe | head -n 1); then
    shown=$("$XDOTOOL" getwindowname "$window")
else
    shown="(no window)"
fi
echo "LANG=$locale: \"$shown\""
[ "$shown" = "$caption" ]
