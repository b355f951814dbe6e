#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every file states its copyright and licence (REUSE),
# builds, and runs the whole test suite; then runs it again on a build with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
reuse lint
bash scripts/build.sh
ctest --preset release -j "$(nproc)"
bash scripts/sanitize.sh
