#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and makes the Debian package
# build/package/vareldo-curve_VERSION-1_ARCH.deb (stripped, installing under /usr).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cpack -G DEB --config build/CPackConfig.cmake -B build/package
