#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, if any is missing.
set -euo pipefail

balicky=(
    cmake g++ pkgconf make
    liballegro5-dev liballegro-image5-dev liballegro-ttf5-dev
    fonts-dejavu-core fonts-dejavu-extra
    libgtest-dev libx11-dev
    xvfb xauth xdotool x11-utils imagemagick
)

chybi=()
for b in "${balicky[@]}"; do
    dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q 'install ok installed' || chybi+=("$b")
done
[ ${#chybi[@]} -eq 0 ] && exit 0

echo "Installing: ${chybi[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${chybi[@]}"
