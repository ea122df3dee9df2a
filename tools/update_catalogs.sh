#!/bin/bash
# Extracts the marked texts of the program into the template po/zorvan-cube.pot and brings every
# catalog po/*.po up to date with it (msgmerge). A translator then fills in what is new or fuzzy.
#   tools/update_catalogs.sh            updates po/
#   tools/update_catalogs.sh --template FILE   writes the template to FILE only (the tests' check)
set -euo pipefail
cd "$(dirname "$0")/.."

template=po/zorvan-cube.pot
if [[ ${1:-} == --template ]]; then
    template=$2
fi

# The program's texts: tr marks the game's, translated the widgets' own, tr_later the model's
# errors that the error box translates. Listed by file name so that the template is the same on
# every machine.
sources=$(ls app/*.cpp widgets/*.cpp | LC_ALL=C sort)
# shellcheck disable=SC2086
xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=tr_later --keyword=translated \
    --add-comments=TRANSLATORS: --package-name=zorvan-cube --package-version=1.0.0 \
    --msgid-bugs-address=zorvan-cube --sort-by-file --add-location=file \
    -o "$template.program" $sources
# The desktop entry's and the metainfo's texts.
xgettext --from-code=UTF-8 --add-location=file -o "$template.desktop" \
    desktop/io.github.zorvan.cube.desktop.in desktop/io.github.zorvan.cube.metainfo.xml.in
msgcat --use-first -o "$template" "$template.program" "$template.desktop"
rm -f "$template.program" "$template.desktop"

if [[ ${1:-} != --template ]]; then
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --add-location=file "$po" "$template"
    done
fi
