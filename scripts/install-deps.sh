#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing tavik need, only those that are missing.
# Runs apt-get update at most once, and uses sudo only when not already root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libglm-dev libsqlite3-dev libpng-dev libssl-dev libicu-dev libcurl4-openssl-dev libbullet-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libepoxy-dev libfontconfig-dev
  libgl1-mesa-dri libegl-mesa0 libegl1
  fonts-dejavu-core fonts-wqy-microhei
  libxxhash-dev
  clang-14 libclang-rt-14-dev llvm-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
