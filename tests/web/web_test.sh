#!/usr/bin/env bash
# web_test.sh <site build folder> <native_picture>: builds the site and drives it in chromium:
# the game against the desktop's pictures, the site as an installable app that plays offline,
# its service worker on caches that fail, the game on a phone's screen, scrambles against the
# desktop's from the same seed, a page that scrambles after a new build was installed, a throw
# inside a long scramble, the game in the browser's language, and the game for a keyboard
# and a screen reader, where the keyboard's focus goes, and the picture when the browser takes its
# canvas away.
set -euo pipefail
. tools/setup.sh
. tools/web.sh
build_site "$1"
status=0
node tests/web/web_test.mjs "$1/site" "$2" || status=1
node tests/web/site_test.mjs "$1/site" || status=1
node tests/web/service_worker_test.mjs "$1/site" || status=1
node tests/web/phone_test.mjs "$1/site" "$2" || status=1
node tests/web/scramble_test.mjs "$1/site" "$2" || status=1
node tests/web/new_build_test.mjs "$1/site" "$2" || status=1
node tests/web/scramble_throw_test.mjs "$1/site" || status=1
node tests/web/language_test.mjs "$1/site" || status=1
node tests/web/access_test.mjs "$1/site" || status=1
node tests/web/focus_test.mjs "$1/site" || status=1
node tests/web/picture_test.mjs "$1/site" "$2" || status=1
exit $status
