#!/usr/bin/env bash
# Installs the package into a fresh Debian 12 root, plays it there as a normal user and removes
# it again: the check that the .deb works on a machine that never saw the build. Run by hand
# (as root: debootstrap, chroot and mounts need it; it fetches from Debian's archive only), not
# part of `make test`:
#
#   scripts/check-debian-install.sh build/duskrift_1.0.0_amd64.deb [--keep]
#
# DUSK_DEBOOTSTRAP_CACHE names a folder where debootstrap keeps the downloaded packages between
# runs (default: none, everything is fetched). --keep leaves the root in place for a look.
set -euo pipefail

usage() { echo "usage: $0 PACKAGE.deb [--keep]" >&2; exit 2; }
[ $# -ge 1 ] && [ $# -le 2 ] || usage
package=$(realpath "$1")
keep=false
[ $# -eq 2 ] && { [ "$2" = --keep ] || usage; keep=true; }
[ -f "$package" ] || { echo "$0: $1: no such file" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "$0: install debootstrap first" >&2; exit 1; }

mirror=${DUSK_DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=$(mktemp -d /var/tmp/duskrift-bookworm.XXXXXX)
chmod 755 "$root"  # it becomes /, which every user of the root must be able to enter
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
  if $keep; then echo "root kept in $root"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
step() { printf '\n== %s\n' "$*"; }
# Nothing in the root reads this script's standard input (apt and dpkg would take from it).
in_root() { chroot "$root" "$@" </dev/null; }
as_player() { chroot "$root" runuser -l player -c "$1" </dev/null; }

step "debootstrap bookworm (minbase) into $root"
cache_option=()
if [ -n "${DUSK_DEBOOTSTRAP_CACHE:-}" ]; then
  mkdir -p "$DUSK_DEBOOTSTRAP_CACHE"
  cache_option=(--cache-dir="$(realpath "$DUSK_DEBOOTSTRAP_CACHE")")
fi
debootstrap --variant=minbase "${cache_option[@]}" bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
in_root cat /etc/debian_version

for fs in proc sys dev dev/pts; do
  case $fs in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sys "$root/sys" ;;
    *) mount --bind "/$fs" "$root/$fs" ;;
  esac
  mounted+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb http://deb.debian.org/debian-security bookworm-security main\n' \
  "$mirror" "$mirror" >"$root/etc/apt/sources.list"
in_root useradd --create-home --shell /bin/bash player

step "apt install ./$(basename "$package")"
cp "$package" "$root/tmp/"
export DEBIAN_FRONTEND=noninteractive
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt install -y -q ./$(basename "$package")" 2>&1 | tail -n 4
in_root dpkg-query -W -f='${Package} ${Version} ${Section} installed-size ${Installed-Size} KiB\n' duskrift
in_root dpkg -L duskrift >"$root/tmp/package-files"
grep -c . "$root/tmp/package-files" | sed 's/$/ paths in the package/'

step "as the user 'player'"
as_player 'set -e
echo "PATH=$PATH"
for p in duskrift duskmap dusksetup dusksim duskpack; do command -v $p; done
duskrift --version
echo "\$ duskpack list data/gamedat | head -n 3"
duskpack list data/gamedat | head -n 3
echo "\$ duskpack list data/gamedat | wc -l"
duskpack list data/gamedat | wc -l
echo "\$ duskpack extract data/gamedat demo0.rpf demo0.rpf"
duskpack extract data/gamedat demo0.rpf demo0.rpf
echo "\$ duskrift --timedemo demo0.rpf --headless"
duskrift --timedemo demo0.rpf --headless
echo "\$ dusksim --mission 1 --frames 60"
dusksim --mission 1 --frames 60
echo "working folder ~/.local/share/duskrift: $(ls ~/.local/share/duskrift | tr "\n" " ")"'

step "desktop entries name installed programs"
for entry in "$root"/usr/share/applications/*.desktop; do
  exec_line=$(grep -m1 '^Exec=' "$entry")
  program=$(echo "$exec_line" | sed -E 's/^Exec="?([^" ]+).*/\1/')
  if [ -x "$root$program" ]; then echo "$(basename "$entry"): $exec_line"; else
    echo "FAIL: $(basename "$entry"): $program is not installed"; exit 1; fi
done

step "each desktop entry's command starts its program (offscreen, 8 s)"
for program in duskrift dusksetup duskmap; do
  command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$program.desktop" | tr -d '"')
  as_player "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen \
    timeout 8 $command >/tmp/$program.log 2>&1; echo \$? >/tmp/$program.status"
  status=$(cat "$root/tmp/$program.status")
  # 124: still running when the time was up, as a started program is.
  if [ "$status" = 124 ]; then echo "$command: running after 8 s"; else
    echo "FAIL: $command ended with status $status:"; cat "$root/tmp/$program.log"; exit 1; fi
  sed 's/^/  | /' "$root/tmp/$program.log" | head -n 5
done

step "man duskrift (first lines)"
in_root apt-get install -y -qq --no-install-recommends man-db >/dev/null 2>&1
in_root env MANWIDTH=80 man -P cat duskrift 2>&1 | head -n 24

step "apt purge duskrift"
in_root apt purge -y -q duskrift 2>&1 | tail -n 2
left=0
while IFS= read -r path; do
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
    # Shared folders (/usr/games, /usr/share/icons/...) stay when other packages own them.
    in_root dpkg -S "$path" >/dev/null 2>&1 && continue
    [ -z "$(ls -A "$root$path")" ] || { echo "left behind: $path/ (not empty)"; left=1; continue; }
  fi
  echo "left behind: $path"; left=1
done <"$root/tmp/package-files"
strays=$(cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./home/player \) \
  -prune -o -iname '*dusk*' -print | grep -v '^./tmp/' || true)
[ -z "$strays" ] || { echo "left behind:"; echo "$strays"; left=1; }
echo "user's working folder kept: $(ls -d "$root"/home/player/.local/share/duskrift | sed "s|^$root||")"
[ $left -eq 0 ] || { echo "FAIL: files left after apt purge"; exit 1; }
echo "purged cleanly"
printf '\ncheck passed\n'
