#!/usr/bin/env bash
# The Debian package as a packager and a player see it: its control fields, a file list that
# holds everything the build made for players and nothing else, metadata that validates, and
# a tree unpacked with dpkg-deb -x somewhere else that runs in a user's working folder.
# Usage: package_test.sh BUILD_DIR PACKAGE.deb VERSION
set -uo pipefail
build=$1
deb=$2
version=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ -f "$deb" ] || { echo "FAIL: $deb was not made"; exit 1; }

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = duskrift ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# dpkg-shlibdeps names the libraries the programs link, with versions.
for library in libc6 libsdl2-2.0-0 libqt6widgets6 libvorbisfile3; do
  field Depends | grep -Eq "(^|, )$library \(>= " || fail "Depends lacks $library: $(field Depends)"
done
[ "$(basename "$deb")" = "duskrift_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "package file name $(basename "$deb")"

# Every path in the package, without the leading "./".
dpkg-deb -c "$deb" >"$work/listing"
awk '{ print $6 }' "$work/listing" | sed 's|^\./||; s|/$||' | grep . | sort >"$work/paths"
has() { grep -qxF "$1" "$work/paths" || fail "missing from the package: /$1"; }
for program in duskrift duskmap dusksetup dusksim duskpack; do
  has "usr/games/$program"
  has "usr/share/man/man6/$program.6.gz"
done
for program in duskrift duskmap dusksetup; do
  has "usr/share/applications/$program.desktop"
done
has usr/share/metainfo/duskrift.metainfo.xml
has usr/share/doc/duskrift/copyright
has usr/share/doc/duskrift/changelog.gz
# The content is exactly the build's: every data file, piece of music and map, nothing more.
(cd "$build/game" && find data bgm maps -type f | sed 's|^|usr/share/games/duskrift/|' | sort) >"$work/content.built"
awk '$1 ~ /^-/ { print $6 }' "$work/listing" | sed -n 's|^\./\(usr/share/games/duskrift/\)|\1|p' |
  sort >"$work/content.packaged"
[ -s "$work/content.built" ] || fail "the build has no content"
diff "$work/content.built" "$work/content.packaged" >"$work/content.diff" ||
  fail "packaged content differs from build/game: $(head -20 "$work/content.diff")"
(cd "$build/desktop-icons" && find . -name '*.png' | sed 's|^\./|usr/share/icons/hicolor/|') |
  while read -r icon; do has "$icon"; done
# Nothing else: no stamp, object, test or build folder finds its way in.
grep -Ev '^usr$|^usr/games(/duskrift|/duskmap|/dusksetup|/dusksim|/duskpack)?$|^usr/share(/games(/duskrift(/.*)?)?)?$|^usr/share/(applications|metainfo)(/[a-z]+\.(desktop|metainfo\.xml))?$|^usr/share/icons(/hicolor(/.*)?)?$|^usr/share/man(/man6(/[a-z]+\.6\.gz)?)?$|^usr/share/doc(/duskrift(/copyright|/changelog\.gz)?)?$' \
  "$work/paths" >"$work/strays" && fail "paths that do not belong: $(head -10 "$work/strays")"
grep -E '\.stamp$|CMake|/tests?/|\.o$|\.a$' "$work/paths" && fail "build files in the package"

# Unpacked anywhere (a space in the path), run by a user with no working folder yet.
tree="$work/un packed"
dpkg-deb -x "$deb" "$tree" || fail "dpkg-deb -x"
grep -rlF "$build" "$tree" >"$work/build-refs" && fail "files naming the build tree: $(cat "$work/build-refs")"
for program in duskrift duskmap dusksetup dusksim duskpack; do
  readelf -d "$tree/usr/games/$program" | grep -Eq 'RPATH|RUNPATH' && fail "$program has a run path"
  file "$tree/usr/games/$program" | grep -q 'not stripped' && fail "$program is not stripped"
done
export HOME="$work/home" XDG_DATA_HOME="$work/xdg"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -p "$HOME"
cd "$HOME"
for program in duskrift duskmap dusksetup dusksim duskpack; do
  out=$("$tree/usr/games/$program" --version) || fail "unpacked $program --version"
  [[ "$out" == "$program $version"* ]] || fail "unpacked $program --version says '$out'"
done
[ -e "$XDG_DATA_HOME/duskrift" ] && fail "--version made the working folder"
"$tree/usr/games/duskpack" list data/gamedat >"$work/list" 2>"$work/list.err" ||
  fail "unpacked duskpack list data/gamedat: $(cat "$work/list.err")"
grep -q '^demo0\.rpf' "$work/list" || fail "the archive lists no demo0.rpf"
[ "$(readlink "$XDG_DATA_HOME/duskrift/data/gamedat.afl")" = "$tree/usr/share/games/duskrift/data/gamedat.afl" ] ||
  fail "the working folder does not link to the unpacked content"
"$tree/usr/games/dusksim" --mission 1 --frames 60 >"$work/sim" 2>&1 || fail "unpacked dusksim: $(cat "$work/sim")"
"$tree/usr/games/duskpack" extract data/gamedat demo0.rpf demo0.rpf &&
  SDL_AUDIODRIVER=dummy "$tree/usr/games/duskrift" --timedemo demo0.rpf --headless >"$work/timedemo" 2>&1 ||
  fail "unpacked duskrift --timedemo: $(cat "$work/timedemo")"
grep -q '"result":5' "$work/timedemo" || fail "the demo did not clear its mission: $(cat "$work/timedemo")"

# Metadata.
for program in duskrift duskmap dusksetup; do
  entry="$tree/usr/share/applications/$program.desktop"
  desktop-file-validate "$entry" || fail "$program.desktop does not validate"
  grep -qx "Exec=\"/usr/games/$program\"" "$entry" || fail "$program.desktop: $(grep ^Exec= "$entry")"
done
# The one warning kept: the component id is the package's name, not a reverse domain name.
appstreamcli validate --no-net "$tree/usr/share/metainfo/duskrift.metainfo.xml" >"$work/appstream" 2>&1
grep -E '^[EW]:' "$work/appstream" | grep -v '^W: duskrift:[0-9]*: cid-desktopapp-is-not-rdns ' &&
  fail "appstreamcli validate: $(cat "$work/appstream")"
release=$(grep -o '<release version="[^"]*"' "$tree/usr/share/metainfo/duskrift.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "metainfo's newest release is $release, not $version"
top=$(zcat "$tree/usr/share/doc/duskrift/changelog.gz" | head -n 1)
[[ "$top" == "duskrift ($version) "* ]] || fail "changelog's newest entry is '$top', not $version"
for page in "$tree"/usr/share/man/man6/*.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^EXIT STATUS' || fail "$(basename "$page") has no EXIT STATUS"
done

[ $failures -eq 0 ] && echo "package test passed"
exit $((failures > 0))
