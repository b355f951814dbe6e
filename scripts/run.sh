#!/usr/bin/env bash
# Installs what is missing and builds; the window is not written yet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
echo "Built. The window does not exist yet, so there is nothing to start."
