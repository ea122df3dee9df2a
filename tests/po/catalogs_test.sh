#!/bin/bash
# The catalogs against the program's texts:
#   catalogs_test.sh template   every text the code marks is in po/zorvan-cube.pot and
#                               translated in every po/*.po (extracted afresh with the same
#                               command as tools/update_catalogs.sh)
#   catalogs_test.sh check LL   po/LL.po is valid (msgfmt --check) and complete: no message
#                               fuzzy or untranslated
set -euo pipefail
cd "$(dirname "$0")/../.."

case $1 in
template)
    fresh=$(mktemp --suffix=.pot)
    trap 'rm -f "$fresh"' EXIT
    tools/update_catalogs.sh --template "$fresh"
    # msgcmp names every message of the fresh template that the older file lacks or, for a
    # catalog, leaves untranslated.
    msgcmp --use-untranslated po/zorvan-cube.pot "$fresh"
    for po in po/*.po; do
        msgcmp "$po" "$fresh"
    done
    echo "every marked text is in the template and in every catalog"
    ;;
check)
    po=po/$2.po
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    echo "$po: $statistics"
    if ! [[ $statistics =~ ^[0-9]+\ translated\ messages?\.$ ]]; then
        echo "$po is not complete" >&2
        exit 1
    fi
    ;;
esac
