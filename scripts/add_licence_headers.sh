#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Adds the two REUSE lines (copyright holder and SPDX licence identifier) to the top of every
# named file that can carry a comment and lacks them, in the file's own comment syntax: after
# a "#!" line or an XML declaration, otherwise first, followed by an empty line. Files without
# a comment syntax (pictures, JSON, the Qt resource list, Markdown) are listed in .reuse/dep5
# instead and are left alone here. Without arguments it takes every file git tracks.
#
# Usage: scripts/add_licence_headers.sh [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

# REUSE-IgnoreStart
readonly holder="SPDX-FileCopyrightText: 2026 Vareldo Curve team"
readonly licence="SPDX-License-Identifier: GPL-3.0-or-later"
readonly licence_tag="SPDX-License-Identifier:"
# REUSE-IgnoreEnd

# The comment's opening and closing text for a file, or nothing for a file without one.
comment_style() {
  case "$1" in
    *.cpp | *.h) echo "// |" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.desktop.in | *.supp | .ci/run | \
      .clang-format | .gitignore) echo "# |" ;;
    *.xml.in) echo "<!-- | -->" ;;
  esac
}

add_header() {
  local file=$1 style open close header
  style=$(comment_style "$file")
  [[ -n "$style" ]] || return 0
  grep -qF "$licence_tag" "$file" && return 0
  open=${style%%|*}
  close=${style#*|}
  header="$open$holder$close"$'\n'"$open$licence$close"
  awk -v header="$header" '
    NR == 1 && (/^#!/ || /^<\?xml/) { print; print header; next }
    NR == 1 { print header; print "" }
    { print }
  ' "$file" >"$file.licence" && cat "$file.licence" >"$file" && rm "$file.licence"
  echo "added: $file"
}

if (($# == 0)); then
  mapfile -t files < <(git ls-files)
else
  files=("$@")
fi
for file in "${files[@]}"; do
  add_header "$file"
done
