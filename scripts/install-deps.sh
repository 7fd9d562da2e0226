#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Duskrift needs.
# Does nothing when all of them are already present. With --web also what the browser build
# and its tests need (make web, make test): the desktop game does not need them.
set -euo pipefail

packages=(
  build-essential cmake pkg-config make
  clang libclang-rt-14-dev                  # libFuzzer and the sanitizer runtimes
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libgl1-mesa-dri libgl1-mesa-dev xvfb xauth
  libogg-dev libvorbis-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-wayland                               # duskmap, dusksetup and the boxes native on Wayland
  qt6-tools-dev qt6-l10n-tools              # Qt6LinguistTools: lupdate and lrelease for the catalogs
  qt6-translations-l10n                     # Qt's own dialog texts in Japanese
  fonts-ipafont-gothic fonts-dejavu-core
  libfluidsynth-dev timgm6mb-soundfont
  scdoc man-db file                         # man pages, their check; the package test
  lintian desktop-file-utils appstream      # the package and its metadata, checked
)
if [ "${1:-}" = "--web" ]; then
  # The compiler, stb_vorbis, headless Chromium; xdotool presses the desktop game's Print
  # Screen for the picture the page's title is compared with.
  packages+=(emscripten libstb-dev chromium xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The package names are Debian 12's (bookworm: clang 14's runtime, Qt 6.4); elsewhere they
# may not exist, so say what is missing instead of failing half-way through apt.
os_id=""; os_version=""
if [ -r /etc/os-release ]; then
  os_id=$(. /etc/os-release && echo "${ID:-}")
  os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
fi
if [ "$os_id" != "debian" ] || [ "$os_version" != "12" ]; then
  echo "install-deps.sh knows Debian 12 (bookworm) only; this system is '${os_id:-unknown} ${os_version}'." >&2
  echo "Install these packages (or your system's equivalents) yourself, then run make again:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
