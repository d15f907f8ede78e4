#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build, run and test, those that are
# missing only: when all are installed it needs neither root nor the package servers.
set -euo pipefail
packages=(
  build-essential cmake
  qtbase5-dev qtdeclarative5-dev qtdeclarative5-dev-tools qtquickcontrols2-5-dev libqt5serialport5-dev libqcustomplot-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-layouts qml-module-qtquick-templates2 qml-module-qt-labs-platform
  qml-module-qtgraphicaleffects qml-module-qttest qml-module-qtquick-dialogs qml-module-qtquick-privatewidgets
  qtkeychain-qt5-dev libsecret-1-0 libfontconfig-dev
  fonts-dejavu-core xvfb xauth
  python3-pyftpdlib
  dbus-bin gnome-keyring
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
