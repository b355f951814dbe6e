#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree (a DESTDIR or an unpacked Debian package) for exactly the files a
# desktop installation of the program holds: the executable, the desktop entry, the AppStream
# metadata, the lesson files' MIME type, the manual page, the bash completion, the icon at each hicolor size, each PNG icon
# as large as its folder says, and the machine-readable Debian copyright file; and the
# metadata's cross-references (launchable desktop entry) with appstreamcli, and the lesson files'
# type in the shared MIME database.
#
# Usage: check_installed_tree.sh ROOT   (ROOT holds usr/)
set -euo pipefail

root=$1
readonly app_id=org.vareldo.VareldoCurve
readonly icon_sizes=(32 48 64 128 256)  # [px]
readonly copyright=usr/share/doc/vareldo-curve/copyright

expected_files() {
  local size
  echo usr/bin/vareldo-curve
  echo "usr/share/applications/$app_id.desktop"
  echo "usr/share/metainfo/$app_id.metainfo.xml"
  echo "usr/share/mime/packages/$app_id.xml"
  echo usr/share/man/man1/vareldo-curve.1
  echo usr/share/bash-completion/completions/vareldo-curve
  echo "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  echo "$copyright"
  for size in "${icon_sizes[@]}"; do
    echo "usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
}

# Width and height of a PNG from its header chunk: "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, \
                                            $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check_file_list() {
  local listing
  listing=$(diff <(expected_files | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort)) ||
    fail "installed files differ from the expected list (< missing, > unexpected):"$'\n'"$listing"
}

check_executable() {
  [[ -x "$root/usr/bin/vareldo-curve" ]] || fail "usr/bin/vareldo-curve is not executable"
}

check_icon_sizes() {
  local size icon actual
  for size in "${icon_sizes[@]}"; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [[ -f "$icon" ]] || continue
    actual=$(png_size "$icon")
    [[ "$actual" == "$size $size" ]] || fail "$icon is $actual px, not $size $size"
  done
}

# The copyright file in Debian's machine-readable format: its format line, a paragraph for
# every file under the program's licence, and that licence's text named where Debian keeps it.
check_copyright() {
  local file="$root/$copyright"
  [[ -f "$file" ]] || return 0
  [[ "$(head -n 1 "$file")" == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "$copyright does not start with the machine-readable format line"
  awk 'BEGIN { RS = "" } /(^|\n)Files: \*\n/ && /\nLicense: GPL-3\+(\n|$)/ { found = 1 } END { exit !found }' "$file" ||
    fail "$copyright has no \"Files: *\" paragraph under GPL-3+"
  grep -qF "/usr/share/common-licenses/GPL-3" "$file" ||
    fail "$copyright does not name /usr/share/common-licenses/GPL-3"
}

# The lesson type as the shared MIME database builds it: *.vcurve files are of the type the
# desktop entry opens.
check_lesson_type() {
  local mime_type database
  mime_type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$root/usr/share/applications/$app_id.desktop")
  [[ -n "$mime_type" ]] || { fail "the desktop entry names no MIME type"; return; }
  database=$(mktemp -d)
  mkdir "$database/packages"
  cp "$root/usr/share/mime/packages/$app_id.xml" "$database/packages/"
  if ! update-mime-database "$database"; then
    fail "update-mime-database rejects $app_id.xml"
  elif ! grep -qxF "50:$mime_type:*.vcurve" "$database/globs2"; then
    fail "the MIME database does not give *.vcurve the type $mime_type"
  fi
  rm -rf "$database"
}

check_metadata_references() {
  appstreamcli validate-tree --no-net --strict "$root" ||
    fail "appstreamcli validate-tree rejects the installed metadata"
}

check_file_list
check_executable
check_icon_sizes
check_copyright
check_lesson_type
check_metadata_references
((failures == 0)) || exit 1
echo "PASS: installed tree under $root"
