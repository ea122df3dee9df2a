#!/usr/bin/env bash
# installer_test.sh <msi> <wxs> <build folder>: under Wine, the installer puts the program and its
# two Start-menu shortcuts (the second passes --symbols) in place for the user and lists it among the installed programs; the
# installed program starts; a newer version replaces it in place; removal leaves nothing behind,
# neither the registry key nor a folder the install made; an install for all users is refused.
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
user_programs=$(user_folder LOCALAPPDATA)/Programs
programs=$user_programs/Zorvan\ Cube
program="$programs/zorvan_cube.exe"
start_menu="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs"
shortcut="$start_menu/Zorvan's Cube.lnk"
symbols_shortcut="$start_menu/Zorvan's Cube with symbols.lnk"
# Whether a shortcut passes --symbols: the link keeps its arguments as UTF-16 characters.
link_arguments() {
    python3 -c 'import sys; print(int("--symbols".encode("utf-16-le") in open(sys.argv[1], "rb").read()))' "$1"
}
installed() {
    "$WINE" uninstaller --list 2>/dev/null | tr -d '\r' | grep "Zorvan's Cube"
}

# The entry among the installed programs, by the product code that the list shows: its version.
listed_version() {
    local code root
    code=$(installed | cut -d'|' -f1)
    for root in HKCU HKLM; do
        "$WINE" reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$code" \
            /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '/DisplayVersion/ {print $3}'
    done
}
# For whom the installer registered the product: "user" or "machine". The installer keeps the
# product under its code with each group of hex digits reversed.
installed_for() {
    local code hex packed k
    code=$(installed | cut -d'|' -f1)
    [ -n "$code" ] || return
    hex=$(echo "$code" | tr -d '{}-')
    packed=$(echo "${hex:0:8}" | rev)$(echo "${hex:8:4}" | rev)$(echo "${hex:12:4}" | rev)
    for k in 16 18 20 22 24 26 28 30; do packed+=${hex:k+1:1}${hex:k:1}; done
    "$WINE" reg query "HKCU\\Software\\Microsoft\\Installer\\Products\\$packed" >/dev/null 2>&1 &&
        echo user
    "$WINE" reg query "HKLM\\Software\\Classes\\Installer\\Products\\$packed" >/dev/null 2>&1 &&
        echo machine
}
registry_key="HKCU\\Software\\Zorvan Cube"

"$WINESERVER" -k 2>/dev/null
"$WINE" msiexec /x "$msi" /qn >/dev/null 2>&1 # whatever an earlier run left
# The user's programs folder, which the install makes when it is missing; an empty one is what an
# earlier run left.
rmdir "$user_programs" 2>/dev/null
[ -d "$user_programs" ] && programs_before=yes || programs_before=no
"$WINE" msiexec /i "$msi" /qn || fail "msiexec /i failed"
[ -f "$program" ] || fail "no program at $program"
[ -f "$shortcut" ] || fail "no shortcut at $shortcut"
[ -f "$symbols_shortcut" ] || fail "no shortcut at $symbols_shortcut"
[ "$(link_arguments "$shortcut")" = 0 ] || fail "the game's shortcut passes --symbols"
[ "$(link_arguments "$symbols_shortcut")" = 1 ] || fail "the second shortcut does not pass --symbols"
[ "$(installed | wc -l)" -eq 1 ] || fail "not listed once among the installed programs: [$(installed)]"
[ "$(installed_for)" = user ] || fail "not installed for the user alone: [$(installed_for)]"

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
[ "$(listed_version)" = "$(sed -nE 's/.*Version="([0-9]+\.[0-9]+)\.[0-9]+".*/\1.99/p' "$wxs" | head -n 1)" ] ||
    fail "the listed version is not the newer one: [$(listed_version)]"
[ "$(installed_for)" = user ] || fail "after the upgrade, not for the user alone: [$(installed_for)]"
[ -f "$program" ] || fail "the upgrade lost the program"

"$WINE" msiexec /x "$newer_msi" /qn || fail "msiexec /x failed"
[ -e "$programs" ] && fail "$programs is left after removal"
[ -e "$shortcut" ] && fail "the shortcut is left after removal"
[ -e "$symbols_shortcut" ] && fail "the second shortcut is left after removal"
[ -n "$(installed)" ] && fail "still listed after removal: [$(installed)]"
"$WINE" reg query "$registry_key" >/dev/null 2>&1 && fail "$registry_key is left after removal"
[ $programs_before = no ] && [ -e "$user_programs" ] && fail "$user_programs is left after removal"
rm -f "$newer_wxs" "$newer_msi"

# The package installs for the user alone: asked to install for all users, it refuses and
# installs nothing.
if "$WINE" msiexec /i "$msi" ALLUSERS=1 /qn; then
    fail "msiexec /i ALLUSERS=1 installed"
fi
[ -e "$program" ] && fail "the install for all users put the program in place"
[ -n "$(installed)" ] && fail "the install for all users is listed: [$(installed_for)]"
"$WINE" msiexec /x "$msi" ALLUSERS=1 /qn >/dev/null 2>&1

echo "installer: $failures failed"
[ $failures -eq 0 ]
