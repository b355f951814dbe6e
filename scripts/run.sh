#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the program alone (no tests, no
# benchmarks, in build-program/), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --program
bash scripts/build.sh program vareldo-curve
exec build-program/ui/vareldo-curve "$@"
