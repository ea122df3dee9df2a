# Shared by the scripts that photograph the game for docs/; source it, do not run it.
# on_own_display <script> <build folder> <arguments...>: builds the game and x_window in the build
# folder, then runs the script again with --on-display and the arguments under xvfb-run, on a free
# display number; it does not return.
on_own_display() {
    local script=$1 build=$2
    shift 2
    [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" -j 2 --target zorvan_cube x_window >/dev/null
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -nolisten tcp' \
        bash "$script" --on-display "$build" "$@"
}

# start_game <build folder>: starts the game in its own Russian, whatever the machine speaks, and
# sets window to its main window.
start_game() {
    LANGUAGE=ru QT_QPA_PLATFORM=xcb "$1/zorvan_cube" >/dev/null 2>&1 &
    program=$!
    trap stop_game EXIT
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Кубик Зорвана$' | head -n 1)
}

stop_game() {
    if [ -n "${program:-}" ]; then kill "$program" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}

# photograph <build folder> <picture>: grabs the main window into the picture and closes the game.
photograph() {
    mkdir -p "$(dirname "$2")"
    "$1/tests/e2e/x_window" grab "$window" "$2" 2>/dev/null
    "$1/tests/e2e/x_window" close "$window" 2>/dev/null
    wait "$program" || true
    program=""
}
