#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite; then runs it again on a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --preset release -j "$(nproc)"
bash scripts/sanitize.sh
