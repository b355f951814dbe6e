#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree, checks its name and control fields, unpacks
# it with dpkg -x into a scratch root, checks the unpacked files and that the executable is
# stripped, and starts the unpacked program on the offscreen platform: it passes when the
# program is still running after a few seconds.
#
# Usage: package_test.sh CPACK CPACK_CONFIG SCRATCH_DIR
set -euo pipefail

cpack=$1
config=$2
scratch=$3
readonly run_seconds=3  # [s] how long the started program must keep running

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The one package file the build produced, named name_version-release_architecture.deb.
build_package() {
  "$cpack" -G DEB --config "$config" -B "$scratch/out" >&2
  local arch
  arch=$(dpkg --print-architecture)
  local found=("$scratch"/out/vareldo-curve_[0-9]*.[0-9]*.[0-9]*-1_"$arch".deb)
  [[ ${#found[@]} -eq 1 && -f "${found[0]}" ]] || {
    echo "FAIL: no single vareldo-curve_VERSION-1_$arch.deb in $scratch/out:" >&2
    ls "$scratch/out" >&2
    exit 1
  }
  echo "${found[0]}"
}

# Checks that control field $2 of package $1 matches the extended regular expression $3.
check_field() {
  local value
  value=$(dpkg-deb --field "$1" "$2")
  [[ "$value" =~ $3 ]] || fail "field $2 is \"$value\", expected to match /$3/"
}

check_control() {
  local deb=$1
  check_field "$deb" Package '^vareldo-curve$'
  check_field "$deb" Section '^education$'
  check_field "$deb" Maintainer '^[^<]+ <[^>]+@[^>]+>$'
  check_field "$deb" Description '^[^[:space:]].*'$'\n'' [^[:space:]]'
  check_field "$deb" Depends '(^|, )libqt6widgets6 \(>= [^)]+\)(,|$)'
  check_field "$deb" Depends '(^|, )libc6 \(>= [^)]+\)(,|$)'
  check_field "$deb" Depends '(^|, )fonts-liberation(,|$)'
  check_field "$deb" Depends '(^|, )fonts-dejavu-core(,|$)'
  check_field "$deb" Depends '(^|, )libqt6multimedia6 \(>= [^)]+\)(,|$)'
}

# Debian tools show the description in 80 columns and do not fold it.
check_description_width() {
  local line LC_ALL=C.UTF-8  # counts characters, not bytes
  while IFS= read -r line; do
    ((${#line} <= 80)) || fail "description line wider than 80 columns: $line"
  done < <(dpkg-deb --field "$1" Description)
}

check_ownership() {
  local owners
  owners=$(dpkg-deb --contents "$1" | awk '{ print $2 }' | sort -u)
  [[ "$owners" == "root/root" ]] || fail "package files are owned by: $owners"
}

check_stripped() {
  local sections
  sections=$(readelf --sections --wide "$1" | grep -E '\.symtab|\.debug_' || true)
  [[ -z "$sections" ]] || fail "$1 is not stripped:"$'\n'"$sections"
}

check_starts() {
  local status=0
  QT_QPA_PLATFORM=offscreen timeout "$run_seconds" "$1" || status=$?
  ((status == 124)) || fail "$1 ended with status $status within $run_seconds s"
}

rm -rf "$scratch"
deb=$(build_package)
echo "package: $deb"
check_control "$deb"
check_description_width "$deb"
check_ownership "$deb"
dpkg -x "$deb" "$scratch/root"
bash "$(dirname "$0")/check_installed_tree.sh" "$scratch/root" || fail "unpacked files"
check_stripped "$scratch/root/usr/bin/vareldo-curve"
check_starts "$scratch/root/usr/bin/vareldo-curve"
((failures == 0)) || exit 1
echo "PASS: $deb"
