#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, and only those that are missing. Works as
# root or through sudo.
#
# Usage: setup.sh            everything: the program, the tests, the benchmarks, packaging,
#                            the portable arithmetic's reference and the 64-bit ARM build
#        setup.sh --program  only what building and running the program need
#        setup.sh --web      only what building the browser edition needs
#
# The 64-bit ARM build and its tests (scripts/portable.sh) need the cross compiler, qemu-user
# and Debian's arm64 libraries, installed beside the amd64 ones through multiarch.
set -euo pipefail

# Building and running the program.
program_packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-multimedia-dev libgl-dev libfontconfig-dev libxcb1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
)
# The tests and benchmarks, the tests on a virtual X screen, the licence check, the validators,
# the Debian package, GNU MPFR (the tests' reference for the portable arithmetic) and the cross
# build.
test_packages=(
  libgtest-dev libbenchmark-dev
  xvfb xdotool matchbox-window-manager imagemagick x11-utils xclip
  desktop-file-utils appstream shared-mime-info dpkg-dev binutils groff-base
  reuse
  libmpfr-dev
  g++-aarch64-linux-gnu qemu-user
  # clang++ and its libFuzzer, for the lesson reader's fuzz test (calc/tests/lesson_fuzz.cpp).
  clang libclang-rt-14-dev
)
# The browser edition (scripts/web.sh): emscripten, GoogleTest's sources (built with it), Debian's
# Python with its font tools (the site's fonts are cut to the characters used), and the fonts;
# its tests drive Debian's Chromium through ChromeDriver.
web_packages=(
  cmake make emscripten googletest python3 python3-fonttools python3-brotli
  fonts-liberation fonts-dejavu-core
)
web_test_packages=(
  chromium chromium-driver python3-selenium
)
arm64_packages=(
  qt6-base-dev:arm64 qt6-qpa-plugins:arm64 qt6-multimedia-dev:arm64 libgl-dev:arm64 libfontconfig-dev:arm64 libxcb1-dev:arm64
  libgtest-dev:arm64
)

case "${1:-}" in
  --program) packages=("${program_packages[@]}") ;;
  --web) packages=("${web_packages[@]}") ;;
  "") packages=("${program_packages[@]}" "${test_packages[@]}" "${arm64_packages[@]}"
        "${web_packages[@]}" "${web_test_packages[@]}") ;;
  *) echo "usage: $0 [--program|--web]" >&2; exit 2 ;;
esac

# Whether package $1 ("name", meaning this machine's architecture, or "name:arch") is
# installed; with foreign architectures enabled, dpkg may list one line per architecture.
installed() {
  local arch=${1#*:}
  [[ $1 == *:* ]] || arch=$(dpkg --print-architecture)
  dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null |
    grep -Eqx "($arch|all) install ok installed"
}

missing=()
for p in "${packages[@]}"; do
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
if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
