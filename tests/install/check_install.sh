#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR SOURCE_DIR HAS_PROGRAM GAME_DIR BIN_DIR MAN_DIR
# Installs the build into a temporary prefix and checks that every file is in its place,
# that the install manifest lists them all (the link to the program too), and that an
# install with DESTDIR puts everything below DESTDIR once, the paths inside the files
# naming the prefix without it. build/install_manifest.txt is left as it was: the installs
# here name the component, which gives them a manifest of their own.
set -uo pipefail
build=$1 src=$2 has_program=$3 game_dir=$4 bin_dir=$5 man_dir=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
manifest=$build/install_manifest.txt
before=$(stat -c %Y:%s "$manifest" 2>/dev/null || echo none)

install_to() {   # PREFIX [DESTDIR]
    DESTDIR=${2:-} cmake --install "$build" --component Unspecified --prefix "$1" >"$work/log" 2>&1 ||
        { cat "$work/log"; exit 1; }
}
install_to "$prefix"
game=$prefix/$game_dir
bin=$prefix/$bin_dir

# The help file and its pictures lie in the game's folder.
cmp -s "$src/resources/help/KESTRIN.HLP" "$game/KESTRIN.HLP" || fail "KESTRIN.HLP not installed in $game"
for help in "$src"/resources/help/KESTRIN.*.HLP; do
  [[ -e $help ]] || continue
  cmp -s "$help" "$game/${help##*/}" || fail "${help##*/} not installed in $game"
done
for picture in "$build"/game/help/*.png; do
  [[ -e $picture ]] || continue
  cmp -s "$picture" "$game/help/$(basename "$picture")" || fail "help picture $(basename "$picture") not installed"
done

if [[ $has_program == 1 ]]; then
  [[ -x $game/quillmoor && ! -L $game/quillmoor ]] || fail "program not in $game"
  [[ -L $bin/quillmoor ]] || fail "no link $bin/quillmoor"
  [[ $(readlink -f "$bin/quillmoor") == $(readlink -f "$game/quillmoor") ]] \
    || fail "$bin_dir/quillmoor does not lead to $game/quillmoor"
else
  echo "note: no program target yet; its place is not checked"
fi

# The desktop entry starts the installed program by its full path.
entry=$prefix/share/applications/quillmoor.desktop
if [[ -f $entry ]]; then
  grep -qx "Exec=$bin/quillmoor" "$entry" || fail "desktop entry: $(grep '^Exec=' "$entry")"
  grep -qx "Categories=Game;CardGame;" "$entry" || fail "desktop entry categories"
  # The toolkit ends the launch feedback (X11 startup notification, Wayland activation).
  grep -qx "StartupNotify=true" "$entry" || fail "desktop entry without StartupNotify"
  grep -q '^Comment\[de\]=' "$entry" || fail "desktop entry not translated"
  if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$entry" 2>&1) && [[ -z $out ]] || fail "installed entry: $out"
  fi
else
  fail "no desktop entry in $prefix/share/applications"
fi
cmp -s "$build/resources/desktop/org.quillmoor.quillmoor.metainfo.xml" \
  "$prefix/share/metainfo/org.quillmoor.quillmoor.metainfo.xml" || fail "metainfo not installed"

# The icon at every size the pictures come in.
icons=0
while IFS= read -r icon; do
  icons=$((icons + 1))
  rel=${icon#"$src/resources/icons/"}
  cmp -s "$icon" "$prefix/share/icons/$rel" || fail "icon $rel not installed"
done < <(find "$src/resources/icons/hicolor" -path '*/apps/quillmoor.png' 2>/dev/null)
[[ $icons -gt 0 ]] || echo "note: no icon pictures yet"

# The manifest lists every installed file and link, nothing else.
find "$prefix" \( -type f -o -type l \) | sort >"$work/installed"
sort "$build/install_manifest_Unspecified.txt" >"$work/listed"
diff "$work/installed" "$work/listed" >"$work/diff" || fail "manifest differs: $(cat "$work/diff")"
grep -qx "$bin/quillmoor" "$work/listed" || fail "the bin link is not in the manifest"
[[ -f $prefix/$man_dir/man6/quillmoor.6 ]] || fail "no manual page"

# DESTDIR: the tree below DESTDIR exactly once; the entry names the final path.
dest=$work/dest
install_to /opt/qm "$dest"
[[ -e $dest$dest ]] && fail "files installed below DESTDIR twice: $(find "$dest$dest" | head -3)"
(cd "$dest/opt/qm" && find . | sort) >"$work/dest-tree"
(cd "$prefix" && find . | sort) >"$work/tree"
diff "$work/tree" "$work/dest-tree" >"$work/diff" || fail "DESTDIR tree differs: $(cat "$work/diff")"
grep -qx "Exec=/opt/qm/$bin_dir/quillmoor" "$dest/opt/qm/share/applications/quillmoor.desktop" ||
    fail "DESTDIR desktop entry: $(grep '^Exec=' "$dest/opt/qm/share/applications/quillmoor.desktop" 2>&1)"
[[ $(stat -c %Y:%s "$manifest" 2>/dev/null || echo none) == "$before" ]] ||
    fail "build/install_manifest.txt was overwritten"

[[ $failures -eq 0 ]] && echo "ok: installed tree complete"
exit $((failures > 0))
