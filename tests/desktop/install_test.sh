#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts installed programs as a new user would:
# the working folder appears under XDG_DATA_HOME (or ~/.local/share) with the installed content
# linked in, the user's own files survive the next start, and nothing is written under the
# prefix. Usage: install_test.sh BUILD_DIR
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/the prefix"  # a space in the path, as a user's folder may have
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

# The tree.
for program in duskrift duskmap dusksetup duskpack dusksim; do
  [ -x "$prefix/games/$program" ] || fail "games/$program missing"
done
for file in data/gamedat.afl data/gamedat.afd maps/stage01.map maps/stage01.map.comment maps/stage01.bmp; do
  [ -f "$prefix/share/games/duskrift/$file" ] || fail "share/games/duskrift/$file missing"
done
ls "$prefix/share/games/duskrift/bgm/"*.ogg >/dev/null 2>&1 || fail "no music in share/games/duskrift/bgm"
for program in duskrift duskmap dusksetup; do
  entry="$prefix/share/applications/$program.desktop"
  if [ -f "$entry" ]; then
    grep -qx "Exec=\"$prefix/games/$program\"" "$entry" || fail "$program.desktop: Exec does not name the installed program"
    grep -qx "Icon=$program" "$entry" || fail "$program.desktop: no Icon=$program"
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$entry" || fail "$program.desktop does not validate"
    fi
  else
    fail "share/applications/$program.desktop missing"
  fi
  for size in 16 48 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png"
    [ -s "$icon" ] || fail "icon ${size}x${size}/apps/$program.png missing"
  done
done
grep -q "$prefix/share/applications/duskrift.desktop" "$build/install_manifest.txt" ||
  fail "desktop entries are not in install_manifest.txt (uninstalling would leave them)"

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$work/prefix.before"

# First start of installed programs by a new user, from a folder without content.
mkdir -p "$work/elsewhere" "$work/xdg" "$work/home"
cd "$work/elsewhere"
export XDG_DATA_HOME="$work/xdg" HOME="$work/home"
folder="$XDG_DATA_HOME/duskrift"
"$prefix/games/duskpack" list data/gamedat >"$work/list.txt" 2>"$work/list.err" ||
  fail "installed duskpack list data/gamedat: $(cat "$work/list.err")"
grep -q "font32.bmp" "$work/list.txt" || fail "duskpack list does not show the archive's files"
for sub in data bgm maps; do [ -d "$folder/$sub" ] || fail "working folder has no $sub/"; done
[ "$(readlink "$folder/data/gamedat.afl")" = "$prefix/share/games/duskrift/data/gamedat.afl" ] ||
  fail "data/gamedat.afl is not a link to the installed archive"
[ -L "$folder/maps/stage26.map" ] || fail "maps/stage26.map is not linked"

"$prefix/games/dusksim" --mission 1 --frames 120 >"$work/sim.txt" 2>"$work/sim.err" ||
  fail "installed dusksim --mission 1: $(cat "$work/sim.err")"

# The user's own files stay; a link to an installed file that is gone is dropped.
echo mine >"$folder/maps/mine.map"
ln -s "$prefix/share/games/duskrift/maps/gone.map" "$folder/maps/gone.map"
rm "$folder/maps/stage02.map"
"$prefix/games/duskpack" list data/gamedat >/dev/null 2>&1 || fail "second start failed"
[ "$(cat "$folder/maps/mine.map")" = mine ] || fail "the user's own map was touched"
[ -L "$folder/maps/gone.map" ] && fail "a dangling link to the installation was kept"
[ -L "$folder/maps/stage02.map" ] || fail "a missing link was not made again"

# Without XDG_DATA_HOME the folder is ~/.local/share/duskrift.
env -u XDG_DATA_HOME "$prefix/games/duskpack" list data/gamedat >/dev/null 2>&1 ||
  fail "duskpack without XDG_DATA_HOME failed"
[ -L "$HOME/.local/share/duskrift/data/gamedat.afd" ] || fail "~/.local/share/duskrift not prepared"

snapshot >"$work/prefix.after"
diff "$work/prefix.before" "$work/prefix.after" >"$work/prefix.diff" ||
  fail "the programs wrote under the prefix: $(cat "$work/prefix.diff")"

[ $failures -eq 0 ] && echo "install test passed"
exit $((failures > 0))
