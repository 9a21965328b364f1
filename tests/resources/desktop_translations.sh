#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: desktop_translations.sh DESKTOP_DIR
# Every text of the desktop entry and the metainfo, found afresh as `make translations`
# finds it, is translated in every language of DESKTOP_DIR/po, and each .po is sound.
set -uo pipefail
dir=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --from-code=UTF-8 -o "$work/fresh.pot" -D "$dir" quillmoor.desktop org.quillmoor.quillmoor.metainfo.xml ||
    fail "xgettext"
languages=$(sed '/^#/d; /^$/d' "$dir/po/LINGUAS")
[[ -n $languages ]] || fail "no languages in po/LINGUAS"
status=0
for language in $languages; do
    po=$dir/po/$language.po
    [[ -e $po ]] || { echo "FAIL: $language is in LINGUAS but has no $language.po"; status=1; continue; }
    # Each text of the fresh template translated (not fuzzy, not empty).
    msgcmp "$po" "$work/fresh.pot" || { echo "FAIL: $language lacks texts (run make translations)"; status=1; }
    stats=$(msgfmt -c --statistics -o /dev/null "$po" 2>&1) || { echo "FAIL: $language: $stats"; status=1; }
    grep -Eq 'fuzzy|untranslated' <<<"$stats" && { echo "FAIL: $language: $stats"; status=1; }
done
[[ $status -eq 0 ]] && echo "ok - $(wc -w <<<"$languages") languages, every text translated"
exit $status
