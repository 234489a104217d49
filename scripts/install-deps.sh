#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Tallymoor.
set -euo pipefail
# Programs the tests run: desktop-file-validate (desktop-file-utils),
# dbus-run-session (dbus), gnome-keyring-daemon (gnome-keyring), secret-tool
# (libsecret-tools) and cmake. qt6-base-private-dev lets a test switch the
# platform's accessibility on, as a screen reader does.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-flite-plugin qt6-qpa-plugins libxkbcommon-dev libgl-dev libvulkan-dev
  libmuparser-dev libfontconfig-dev fonts-dejavu-core desktop-file-utils
  qtkeychain-qt6-dev libsecret-1-0 libsecret-tools gnome-keyring dbus
  libboost-math-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
