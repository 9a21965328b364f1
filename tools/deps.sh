#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need and that are
# missing from this machine. Non-interactive; uses sudo when not run as root.
# Usage: deps.sh [deb]: with "deb", also what `make deb` needs to build and check a package.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libasound2-dev libsndfile1-dev libfontconfig-dev
  fonts-liberation
  xvfb xauth xdotool x11-utils libx11-dev libxcb1-dev
  openbox xfwm4 dbus
  weston qt6-wayland libwayland-dev
  at-spi2-core python3-pyatspi
  imagemagick
  desktop-file-utils appstream appstream-util
  qt6-l10n-tools qt6-translations-l10n gettext
)
[[ ${1:-} == deb ]] && packages+=(debhelper dpkg-dev lintian)

# Installed, or installed with its triggers still to run (another apt's work in flight).
installed() {
  local status
  status=$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)
  [[ $status == "install ok installed" || $status == "install ok triggers-pending" ]]
}

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Another apt or dpkg may hold the package system's lock: wait for it, saying so, rather
# than fail. apt-get waits for the dpkg lock itself; the lists lock it does not.
apt_get() {
  local out rc waited=0
  while :; do
    rc=0
    out=$("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=1800 "$@" 2>&1) || rc=$?
    if [[ $rc -ne 0 && $out == *"Could not get lock"* && $waited -lt 360 ]]; then
      [[ $waited -eq 0 ]] && echo "Waiting for another apt or dpkg to finish (the package lock is held)..."
      waited=$((waited + 1))
      sleep 5
      continue
    fi
    [[ -z $out ]] || printf '%s\n' "$out"
    return "$rc"
  done
}

echo "Installing missing packages: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
