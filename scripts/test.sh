#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then runs the calculator,
# plot and window tests on the software extended arithmetic and on 64-bit ARM under qemu
# (scripts/portable.sh), and the whole suite again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/portable.sh
bash scripts/sanitize.sh
