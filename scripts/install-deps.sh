#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the program need and
# is missing. Run as root or with sudo available.
set -euo pipefail

packages=(
    cmake g++ make clang-format qt6-base-dev qt6-base-dev-tools libgl-dev
    libbenchmark-dev
    fonts-noto-core fonts-dejavu-core
    libxcb1-dev pkg-config libx11-dev libxtst-dev
    xvfb xauth xdotool x11-utils imagemagick openbox
    qt6-gtk-platformtheme strace
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
