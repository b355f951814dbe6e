#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser edition's tests: builds it as scripts/web.sh does, with the references below;
# runs the calculator's, the plotter's and the page's tests under node, compares the state table of every reachable
# state with the one the x87 build in build/ writes in the same run, byte for byte, and drives
# the page in headless Chromium against that build's desktop program. The sweeps over every
# temperature, which the x86 builds already run, are left out.
# Needs the x87 build in build/ (scripts/build.sh) and the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --build build -j "$jobs" --target state_table vareldo-curve
bash scripts/setup.sh --web
cmake --preset web -DVARELDO_REFERENCE_STATE_TABLE="$PWD/build/tools/state_table/state_table" \
  -DVARELDO_DESKTOP_PROGRAM="$PWD/build/app/vareldo-curve" >/dev/null
cmake --build --preset web -j "$jobs"
ctest --test-dir build-web --output-on-failure -j "$jobs" -E 'Sweep\.'
