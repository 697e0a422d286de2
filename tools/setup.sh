#!/usr/bin/env bash
# Installs every package the project needs on a Debian machine; does nothing when all is there.
# The programs are 32-bit (i686). Where this machine's kernel runs 32-bit code, Wine is
# Debian's wine32:i386; where it refuses 32-bit code, the tests run an x86_64 build of the
# same sources under Debian's 64-bit Wine (tools/run-arch tells which).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

packages=(
  cmake make git
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  xvfb xauth x11-utils
  locales fonts-ipafont fonts-ipafont-gothic fonts-ipafont-mincho
  libboost-dev googletest libstb-dev
  imagemagick sox
  libc6:i386
)

updated=0
install_missing() {
  local missing=()
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  if [ $updated -eq 0 ]; then as_root apt-get update -qq; updated=1; fi
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

dpkg --print-foreign-architectures | grep -qx i386 || { as_root dpkg --add-architecture i386; updated=0; }
install_missing "${packages[@]}"

# Wine loads the OpenGL (Direct3D) and X extension libraries (display modes, cursors, input)
# at run time, so its packages only recommend them: they are named here, in the architecture
# of the Wine that runs the tests.
wine_libraries=(
  libgl1 libgl1-mesa-dri libglx-mesa0
  libxrandr2 libxrender1 libxcursor1 libxi6 libxinerama1 libxcomposite1
)
if [ "$("$here/run-arch")" = i686 ]; then
  install_missing wine wine32:i386 "${wine_libraries[@]/%/:i386}"
else
  native=$(dpkg --print-architecture)
  install_missing wine wine64 "${wine_libraries[@]/%/:$native}"
fi

# ja_JP.UTF-8 makes Wine's ANSI code page 932.
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  as_root sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi
