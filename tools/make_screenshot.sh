#!/usr/bin/env bash
# Makes docs/screenshot.png: the game on a virtual X display of its own, scrambled through its
# menu and dialog with a real mouse (so it is in phase 1), photographed through the X server.
# Usage: tools/make_screenshot.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" != --on-display ]; then
    build=${1:-build}
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j 2 --target zorvan_cube x_window >/dev/null
    # The script runs again for the rest, under xvfb-run on a free display number.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' \
        bash tools/make_screenshot.sh --on-display "$build"
fi
build=$2
x_window="$build/tests/e2e/x_window"

program=""
finish() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap finish EXIT

# The program in its own Russian, whatever the machine speaks.
LANGUAGE=ru QT_QPA_PLATFORM=xcb "$build/zorvan_cube" >/dev/null 2>&1 &
program=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Кубик Зорвана$' | head -n 1)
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

mkdir -p docs
"$x_window" grab "$window" docs/screenshot.png 2>/dev/null
"$x_window" close "$window" 2>/dev/null
wait "$program" || true
program=""
echo "docs/screenshot.png: ${WIDTH} x ${HEIGHT}"
