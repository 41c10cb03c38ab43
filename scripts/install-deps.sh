#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Vortilo.
# Only the missing ones are installed; running it twice is harmless.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg
  libopencv-imgproc-dev
  libbenchmark-dev libboost-dev
  clang-format clang libclang-rt-dev lld
  fonts-liberation fontconfig poppler-utils
  dpkg-dev file
  libgsl-dev libmuparser-dev libxlsxwriter-dev libexiv2-dev libimage-exiftool-perl
  python3-numpy python3-pandas python3-matplotlib python3-openpyxl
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

echo "Installation des paquets manquants : ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Impossible d'installer ${missing[*]} : lancez ce script en tant que root ou installez sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
