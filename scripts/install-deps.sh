#!/usr/bin/env bash
# Installs the Debian packages this program needs to build, run and test (only those missing).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libfontconfig-dev libgtest-dev fonts-liberation2 xvfb python3-ezdxf assimp-utils poppler-utils
          libbenchmark-dev clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
