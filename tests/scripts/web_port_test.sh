#!/usr/bin/env bash
# web_port_test.sh: ./run.sh --web refuses a port it cannot serve on with one line, before it
# installs or builds anything, and the server names a port that is taken.
set -uo pipefail
cd "$(dirname "$0")/../.."
. tests/scripts/checks.sh

# expect_usage <arguments>...: exit 2, and one line of usage on stderr, nothing on stdout.
expect_usage() {
    local out err rc
    err=$(mktemp)
    out=$(timeout 20 ./run.sh "$@" 2>"$err")
    rc=$?
    if [ $rc -ne 2 ] || [ -n "$out" ] || [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q '^usage: ./run.sh' "$err"; then
        fail "./run.sh $* gave exit $rc, stdout [$out], stderr [$(cat "$err")]"
    fi
    rm -f "$err"
}

expect_usage --web --port
expect_usage --web --port ""
expect_usage --web --port abc
expect_usage --web --port 0
expect_usage --web --port 000
expect_usage --web --port 65536
expect_usage --web --port 123456
expect_usage --web --port -1
expect_usage --web --port 80.5
expect_usage --web --port " 8000"
expect_usage --web --port 8000 --port 8001
expect_usage --web --host 8000
expect_usage --web 8000

# A port another server holds: one line that says so, exit 1.
site=$(mktemp -d)
first_out=$(mktemp)
python3 tools/serve_site.py "$site" 0 >"$first_out" &
first=$!
for _ in $(seq 100); do grep -q 'http://' "$first_out" && break; sleep 0.05; done
port=$(grep -oE ':[0-9]+/' "$first_out" | tr -d ':/')
if [ -z "$port" ]; then
    fail "the first server did not start"
else
    err=$(mktemp)
    timeout 20 python3 tools/serve_site.py "$site" "$port" >/dev/null 2>"$err"
    rc=$?
    if [ $rc -ne 1 ] || [ "$(cat "$err")" != "Port $port is already in use: choose another with --port N" ]; then
        fail "a taken port gave exit $rc, stderr [$(cat "$err")]"
    fi
    rm -f "$err"
fi
kill "$first"
wait "$first" 2>/dev/null
rm -rf "$site" "$first_out"

finish "web port handling"
