#!/usr/bin/env bash
# installer_test.sh <msi> <wxs> <build folder>: under Wine, the installer puts the program and its
# Start-menu shortcut in place for the user and lists it among the installed programs; the
# installed program starts; a newer version replaces it in place; removal leaves nothing behind.
# WINE, WINESERVER, WIXL, XVFB_RUN, XDOTOOL and WINEPREFIX come from the environment.
set -uo pipefail
msi=$1 wxs=$2 build=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A Windows folder of the user's, as a path here.
user_folder() {
    local windows
    windows=$("$WINE" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    "$WINE" winepath -u "$windows" 2>/dev/null | tr -d '\r'
}
programs=$(user_folder LOCALAPPDATA)/Programs/Zorvan\ Cube
program="$programs/zorvan_cube.exe"
shortcut="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Zorvan's Cube.lnk"
installed() {
    "$WINE" uninstaller --list 2>/dev/null | tr -d '\r' | grep "Zorvan's Cube"
}

"$WINESERVER" -k 2>/dev/null
"$WINE" msiexec /x "$msi" /qn >/dev/null 2>&1 # whatever an earlier run left
"$WINE" msiexec /i "$msi" /qn || fail "msiexec /i failed"
[ -f "$program" ] || fail "no program at $program"
[ -f "$shortcut" ] || fail "no shortcut at $shortcut"
[ "$(installed | wc -l)" -eq 1 ] || fail "not listed once among the installed programs: [$(installed)]"

# The installed program starts and shows its window, on a display of its own: the Wine processes
# left from the installer, or from a display already gone, are ended first.
"$WINESERVER" -k 2>/dev/null
started=$("$XVFB_RUN" -a bash -c '
    "$WINE" "$1" >/dev/null 2>&1 &
    program=$!
    timeout 60 "$XDOTOOL" search --sync --onlyvisible --name "^Кубик Зорвана$" >/dev/null && echo shown
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    true' _ "$program")
[ "$started" = "shown" ] || fail "the installed program showed no window"

# A newer version, made from the same source with a higher version number, replaces this one.
newer_wxs=$(mktemp --suffix=.wxs)
newer_msi=$(mktemp --suffix=.msi)
sed -E 's/Version="([0-9]+)\.([0-9]+)\.([0-9]+)"/Version="\1.\2.99"/' "$wxs" >"$newer_wxs"
(cd "$build" && "$WIXL" --arch x64 -o "$newer_msi" "$newer_wxs" >/dev/null 2>&1) || fail "wixl failed"
"$WINE" msiexec /i "$newer_msi" /qn || fail "msiexec /i of the newer version failed"
[ "$(installed | wc -l)" -eq 1 ] || fail "after the upgrade, not listed once: [$(installed)]"
# The entry among the installed programs, by the product code that the list shows.
listed_version() {
    local code
    code=$(installed | cut -d'|' -f1)
    for root in HKCU HKLM; do
        "$WINE" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" \
            /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '/DisplayVersion/ {print $3}'
    done
}
[ "$(listed_version)" = "$(sed -nE 's/.*Version="([0-9]+\.[0-9]+)\.[0-9]+".*/\1.99/p' "$wxs" | head -n 1)" ] ||
    fail "the listed version is not the newer one: [$(listed_version)]"
[ -f "$program" ] || fail "the upgrade lost the program"

"$WINE" msiexec /x "$newer_msi" /qn || fail "msiexec /x failed"
[ -e "$programs" ] && fail "$programs is left after removal"
[ -e "$shortcut" ] && fail "the shortcut is left after removal"
[ -n "$(installed)" ] && fail "still listed after removal: [$(installed)]"
rm -f "$newer_wxs" "$newer_msi"

echo "installer: $failures failed"
[ $failures -eq 0 ]
