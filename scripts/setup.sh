#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, and only those that are missing. Works as
# root or through sudo.
#
# Usage: setup.sh            everything: the program, the tests, the benchmarks, packaging
#        setup.sh --program  only what building and running the program need
set -euo pipefail

# Building and running the program.
program_packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
)
# The tests and benchmarks, the tests on a virtual X screen, the licence check, the validators
# and the Debian package.
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xdotool matchbox-window-manager imagemagick x11-utils xclip
  desktop-file-utils appstream dpkg-dev binutils groff-base
  reuse
)

case "${1:-}" in
  --program) packages=("${program_packages[@]}") ;;
  "") packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [--program]" >&2; exit 2 ;;
esac

# A package named without an architecture counts as installed when the machine's own
# architecture (or "all") has it: with foreign architectures enabled, dpkg may list one
# line per architecture.
native_arch=$(dpkg --print-architecture)
is_installed() {
  local wanted="install ok installed"
  if [[ "$1" == *:* ]]; then
    [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "$wanted" ]]
  else
    dpkg-query -W -f='${Status} ${Architecture}\n' "$1" 2>/dev/null |
      grep -q -x -E "$wanted ($native_arch|all)"
  fi
}

missing=()
for p in "${packages[@]}"; do
  is_installed "$p" || missing+=("$p")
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
