#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree with `cmake --install` under /usr into a scratch DESTDIR and checks
# the installed files.
#
# Usage: install_test.sh CMAKE BUILD_DIR SCRATCH_DIR
set -euo pipefail

cmake=$1
build_dir=$2
scratch=$3

rm -rf "$scratch"
DESTDIR="$scratch" "$cmake" --install "$build_dir" --prefix /usr
bash "$(dirname "$0")/check_installed_tree.sh" "$scratch"
