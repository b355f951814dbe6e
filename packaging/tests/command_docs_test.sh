#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The manual page and the bash completion against the program: the page passes groff's
# checks and names every option that --help lists; the completion offers every option, the
# two scaling modes, nothing for a temperature, and only PNG or CSV files (and folders)
# after the export options.
#
# Usage: command_docs_test.sh PROGRAM MAN_PAGE COMPLETION SCRATCH_DIR
set -euo pipefail

program=$1
man_page=$2
completion=$3
scratch=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The words the completion offers for the command line "$@" (the last word being completed),
# sorted, on one line.
offers() {
  COMP_WORDS=(vareldo-curve "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _vareldo_curve
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' ' -
}

expect_offers() {
  local expected=$1 actual
  shift
  actual=$(offers "$@")
  [[ "$actual" == "$expected" ]] || fail "completion of '$*': offered '$actual', expected '$expected'"
}

warnings=$(groff -man -Tutf8 -ww -z "$man_page" 2>&1)
[[ -z "$warnings" ]] || fail "groff warns about the manual page:"$'\n'"$warnings"

options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
  grep -oE -- '--[a-z][a-z-]*' | sort -u)
[[ -n "$options" ]] || fail "--help lists no options"
page=$(groff -man -Tascii -P-cbou "$man_page" 2>/dev/null)
for option in $options; do
  grep -qF -- "$option" <<<"$page" || fail "the manual page does not name $option"
done

# shellcheck source=/dev/null
source "$completion"
expect_offers "$(sort <<<"$options" | paste -sd ' ' -)" ""
expect_offers "--export-csv --export-png --export-sound" --exp
expect_offers "auto fixed" --scaling ""
expect_offers "fixed" --temperature 3040 --scaling f
expect_offers "" --temperature ""

rm -rf "$scratch"
mkdir -p "$scratch/pictures"
touch "$scratch/plot.png" "$scratch/values.csv"
cd "$scratch"
expect_offers "pictures plot.png" --export-png ""
expect_offers "pictures values.csv" --temperature 5800 --export-csv ""

((failures == 0)) || exit 1
echo "PASS: manual page and bash completion"
