#!/usr/bin/env bash
# Makes docs/screenshot.png: the game on a virtual X display of its own, scrambled through its
# menu and dialog with a real mouse (so it is in phase 1), photographed through the X server.
# Usage: tools/make_screenshot.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/x_picture.sh
if [ "${1:-}" != --on-display ]; then
    on_own_display tools/make_screenshot.sh "${1:-build}"
fi
build=$2

start_game "$build"
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - 301))

# "Запутать" is the first item of the menu bar; OK takes the dialog's default count.
xdotool mousemove --window "$window" 20 $((menu_height / 2)) click 1
dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Запутать$' | head -n 1)
xdotool mousemove --window "$dialog" 45 60 click 1
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Запутать$' >/dev/null || break
    sleep 0.1
done
xdotool mousemove --window "$window" 480 $((HEIGHT - 5))
sleep 1

photograph "$build" docs/screenshot.png
echo "docs/screenshot.png: ${WIDTH} x ${HEIGHT}"
