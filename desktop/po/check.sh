#!/usr/bin/env bash
# Checks the languages of the menu entry and the metadata: each .po file compiles cleanly with
# every text translated (none fuzzy or missing), holds every text of the template made from the
# English files, and the built desktop entry and metainfo carry each language.
# usage: check.sh TEMPLATE.pot DESKTOP_ENTRY METAINFO PO_FILE...
set -uo pipefail
pot=$1 entry=$2 metainfo=$3; shift 3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for po in "$@"; do
    lang=$(basename "$po" .po)
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$lang: msgfmt: $stats"
    case $stats in *fuzzy*|*untranslated*) fail "$lang: $stats" ;; esac
    msgcmp "$po" "$pot" >/dev/null 2>&1 || fail "$lang: texts of the template are missing: $(msgcmp "$po" "$pot" 2>&1 | head -3)"
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$entry" || fail "$lang: the desktop entry has no $key[$lang]"
    done
    for element in summary p keyword caption; do
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "$lang: the metainfo has no $element in $lang"
    done
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
