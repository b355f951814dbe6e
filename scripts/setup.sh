#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and only
# those that are missing. Works as root or through sudo.
# The 64-bit ARM build and its tests (scripts/portable.sh) need the cross compiler, qemu-user
# and Debian's arm64 libraries, installed beside the amd64 ones through multiarch.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  xvfb xdotool matchbox-window-manager imagemagick x11-utils
  desktop-file-utils appstream dpkg-dev binutils
  libmpfr-dev
  g++-aarch64-linux-gnu qemu-user
)
arm64_packages=(
  qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64
  libgtest-dev:arm64 libbenchmark-dev:arm64 libmpfr-dev:arm64
)

# Whether package $1 ("name", meaning this machine's architecture, or "name:arch") is installed.
installed() {
  local arch=${1#*:}
  [[ $1 == *:* ]] || arch=$(dpkg --print-architecture)
  dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null |
    grep -Eqx "($arch|all) install ok installed"
}

missing=()
for p in "${packages[@]}" "${arm64_packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
