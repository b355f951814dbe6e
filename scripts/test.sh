#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every file states its copyright and licence (REUSE),
# builds, and runs the whole test suite; then runs the calculator, plot and window tests on the
# software extended arithmetic and on 64-bit ARM under qemu (scripts/portable.sh), and the
# whole suite again on a build with AddressSanitizer and UndefinedBehaviorSanitizer; then the
# browser edition's tests (scripts/web_tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
reuse lint
bash scripts/build.sh
ctest --preset release -j "$(nproc)"
bash scripts/portable.sh
bash scripts/sanitize.sh
bash scripts/web_tests.sh
