#!/usr/bin/env bash
# Installs what building and running need, builds the program alone (no tests, no
# benchmarks), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --program
bash scripts/build.sh vareldo-curve
exec build/ui/vareldo-curve
