#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that the desktop entry and the AppStream metadata carry every language's translation
# of each translated text: the desktop entry's generic name, comment and keywords, the
# metadata's summary, description paragraphs and items, keywords and screenshot caption (the
# release notes stay English).
#
# Usage: metadata_translations_test.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -euo pipefail

desktop_entry=$1
metainfo=$2
shift 2

failures=0
expect_count() {
  local file=$1 pattern=$2 expected=$3 what=$4 actual
  actual=$(grep -cF -- "$pattern" "$file" || true)
  ((actual == expected)) || {
    echo "FAIL: $what: $actual line(s) with '$pattern', expected $expected" >&2
    failures=$((failures + 1))
  }
}

# English elements of a kind, leaving out the release notes, which stay English.
english_count() {
  sed '/<releases>/,/<\/releases>/d' "$metainfo" | grep -cE -- "^\s*<$1>"
}

for language in "$@"; do
  for key in GenericName Comment Keywords; do
    expect_count "$desktop_entry" "$key[$language]=" 1 "desktop entry, $language"
  done
  for element in summary p li caption; do
    expect_count "$metainfo" "<$element xml:lang=\"$language\">" "$(english_count "$element")" \
      "metadata, $language"
  done
  expect_count "$metainfo" "<keyword xml:lang=\"$language\">" 1 "metadata keywords, $language"
done

((failures == 0)) || exit 1
echo "every language's metadata is there"
