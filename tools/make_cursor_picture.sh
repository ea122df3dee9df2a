#!/usr/bin/env bash
# Makes docs/keyboard_cursor.png: the game on a virtual X display of its own, played from the
# keyboard alone (two turns with Shift and the arrows, then the cursor moved onto the top face),
# photographed through the X server. Usage: tools/make_cursor_picture.sh [build folder, default
# build] [keys that place the cursor at the end, default "Up Up"] [picture, default
# docs/keyboard_cursor.png]
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/x_picture.sh
if [ "${1:-}" != --on-display ]; then
    on_own_display tools/make_cursor_picture.sh "${1:-build}" "${2:-Up Up}" \
        "${3:-docs/keyboard_cursor.png}"
fi
build=$2
read -r -a place <<<"$3"
out=$4

start_game "$build"
xdotool windowactivate --sync "$window" 2>/dev/null || true

# The top layer from the left face's top row, then the middle slice down its middle column.
for key in Up shift+Left Down shift+Down "${place[@]}"; do
    xdotool key --delay 100 "$key"
done
sleep 1

photograph "$build" "$out"
echo "$out"
