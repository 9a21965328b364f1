#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR SOURCE_DIR HAS_PROGRAM
# Installs the build into a temporary prefix and checks that every file is in its place.
set -uo pipefail
build=$1 src=$2 has_program=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
game=$prefix/lib/quillmoor

# The help file and its pictures lie in the game's folder.
cmp -s "$src/resources/help/KESTRIN.HLP" "$game/KESTRIN.HLP" || fail "KESTRIN.HLP not installed in $game"
for picture in "$build"/game/help/*.png; do
  [[ -e $picture ]] || continue
  cmp -s "$picture" "$game/help/$(basename "$picture")" || fail "help picture $(basename "$picture") not installed"
done

if [[ $has_program == 1 ]]; then
  [[ -x $game/quillmoor && ! -L $game/quillmoor ]] || fail "program not in $game"
  [[ -L $prefix/bin/quillmoor ]] || fail "no link $prefix/bin/quillmoor"
  [[ $(readlink -f "$prefix/bin/quillmoor") == $(readlink -f "$game/quillmoor") ]] \
    || fail "bin/quillmoor does not lead to $game/quillmoor"
  [[ -w $game ]] || fail "$game is not writable for the settings file"
else
  echo "note: no program target yet; its place is not checked"
fi

# The desktop entry starts the installed program by its full path.
entry=$prefix/share/applications/quillmoor.desktop
if [[ -f $entry ]]; then
  grep -qx "Exec=$prefix/bin/quillmoor" "$entry" || fail "desktop entry: $(grep '^Exec=' "$entry")"
  grep -qx "Categories=Game;CardGame;" "$entry" || fail "desktop entry categories"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$entry" 2>&1) && [[ -z $out ]] || fail "installed entry: $out"
  fi
else
  fail "no desktop entry in $prefix/share/applications"
fi
cmp -s "$src/resources/desktop/org.quillmoor.Quillmoor.metainfo.xml" \
  "$prefix/share/metainfo/org.quillmoor.Quillmoor.metainfo.xml" || fail "metainfo not installed"

# The icon at every size the pictures come in.
icons=0
while IFS= read -r icon; do
  icons=$((icons + 1))
  rel=${icon#"$src/resources/icons/"}
  cmp -s "$icon" "$prefix/share/icons/$rel" || fail "icon $rel not installed"
done < <(find "$src/resources/icons/hicolor" -path '*/apps/quillmoor.png' 2>/dev/null)
[[ $icons -gt 0 ]] || echo "note: no icon pictures yet"

[[ $failures -eq 0 ]] && echo "ok: installed tree complete"
exit $((failures > 0))
