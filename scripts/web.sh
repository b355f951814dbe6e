#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser edition: installs what is missing, builds it into build-web/site/ and serves that
# folder at http://127.0.0.1:${PORT:-8000}/ until interrupted.
#
# Usage: web.sh                 build and serve
#        web.sh --build-only    build only (the site, the module and its tests)
#
# The site is a folder of static files: open build-web/site/index.html from disk, or put the
# folder (or build-web/vareldo-curve-web.zip) on any web server.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  --build-only) serve=false ;;
  "") serve=true ;;
  *) echo "usage: $0 [--build-only]" >&2; exit 2 ;;
esac

bash scripts/setup.sh --web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"

if $serve; then
  port=${PORT:-8000}
  echo "Serving build-web/site/ at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
fi
