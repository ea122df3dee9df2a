#!/usr/bin/env bash
# Makes docs/keyboard_cursor.png: the game on a virtual X display of its own, played from the
# keyboard alone (two turns with Shift and the arrows, then the cursor moved onto the top face),
# photographed through the X server. Usage: tools/make_cursor_picture.sh [build folder, default
# build] [keys that place the cursor at the end, default "Up Up"] [picture, default
# docs/keyboard_cursor.png]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --on-display ]; then
    build=${1:-build}
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j 2 --target zorvan_cube x_window >/dev/null
    # The script runs again for the rest, under xvfb-run on a free display number.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' \
        bash tools/make_cursor_picture.sh --on-display "$build" "${2:-Up Up}" \
        "${3:-docs/keyboard_cursor.png}"
fi
build=$2
read -r -a place <<<"$3"
out=$4
x_window="$build/tests/e2e/x_window"

program=""
finish() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap finish EXIT

QT_QPA_PLATFORM=xcb "$build/zorvan_cube" >/dev/null 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Кубик Зорвана$' | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || true

# The top layer from the left face's top row, then the middle slice down its middle column.
for key in Up shift+Left Down shift+Down "${place[@]}"; do
    xdotool key --delay 100 "$key"
done
sleep 1

mkdir -p "$(dirname "$out")"
"$x_window" grab "$window" "$out" 2>/dev/null
"$x_window" close "$window" 2>/dev/null
wait "$program" || true
program=""
echo "$out"
