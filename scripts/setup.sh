#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing. Works as
# root or through sudo.
#
# Usage: setup.sh            everything: the program, the tests, the benchmarks, packaging
#        setup.sh --program  only what building and running the program need
set -euo pipefail

# Building and running the program. (The configuration also looks for GoogleTest and Google
# Benchmark, so their headers come here until the test and benchmark targets can be left out.)
program_packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libbenchmark-dev
)
# The tests on a virtual X screen, the validators and the Debian package.
test_packages=(
  xvfb xdotool matchbox-window-manager imagemagick x11-utils xclip
  desktop-file-utils appstream dpkg-dev binutils
)

case "${1:-}" in
  --program) packages=("${program_packages[@]}") ;;
  "") packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [--program]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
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
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
