#!/usr/bin/env bash
# install_test.sh: the scripts' package install, against stand-ins for dpkg and apt-get that log
# what they are asked. An install cut short earlier is finished before apt is asked for anything,
# and a machine that lacks nothing is left alone.
set -uo pipefail
cd "$(dirname "$0")/../.."
. tools/setup.sh
. tests/scripts/checks.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
# dpkg-query lists as installed what is named in $work/installed; dpkg --audit prints $work/audit.
cat >"$bin/dpkg-query" <<STUB
#!/bin/sh
for p; do :; done
grep -qx "\$p" "$work/installed" && printf 'install ok installed'
exit 0
STUB
cat >"$bin/dpkg" <<STUB
#!/bin/sh
echo "dpkg \$*" >>"$work/log"
[ "\$1" = --audit ] && cat "$work/audit"
exit 0
STUB
cat >"$bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$work/log"
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$bin/sudo"
chmod +x "$bin"/*

# run <audit text> <installed packages>...: ensure_packages play with that machine state; sets out.
run() {
    printf '%s' "$1" >"$work/audit"
    shift
    printf '%s\n' "$@" >"$work/installed"
    : >"$work/log"
    out=$(PATH="$bin:$PATH" ensure_packages play 2>&1)
}

run "The following packages have been unpacked but not yet configured." g++ cmake make
grep -q 'interrupted' <<<"$out" || fail "an interrupted install was not reported: [$out]"
configured=$(grep -n '^dpkg --configure -a' "$work/log" | cut -d: -f1)
installed=$(grep -n '^apt-get .*install .*qt6-base-dev' "$work/log" | cut -d: -f1)
[ -n "$configured" ] || fail "dpkg was not asked to finish the interrupted install: $(cat "$work/log")"
[ -n "$installed" ] || fail "the missing packages were not installed: $(cat "$work/log")"
[ -n "$configured" ] && [ -n "$installed" ] && [ "$configured" -lt "$installed" ] ||
    fail "the install did not wait for dpkg to finish: $(cat "$work/log")"
grep -q 'apt-get .*install .* g++' "$work/log" && fail "an installed package was installed again"

run "" g++ cmake make
grep -q 'interrupted' <<<"$out" && fail "a sound dpkg was reported as interrupted: [$out]"
grep -q '^dpkg --configure' "$work/log" && fail "dpkg was asked to configure on a sound machine"
grep -q 'Installing Debian packages for playing: qt6-base-dev' <<<"$out" ||
    fail "the one line naming what is installed and why is missing: [$out]"

run "" "${play_packages[@]}"
[ -s "$work/log" ] && fail "a machine that lacks nothing was touched: $(cat "$work/log")"
[ -z "$out" ] || fail "a machine that lacks nothing printed: [$out]"

finish "package install"
