#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Takes the curve away from the running program on a virtual X screen with real input:
# "off" (the fixed scale of the 5800 K curve), a right click on the plot and "Keep this
# curve" from its menu, "Proxima Centauri" (3040 K), a screen capture that shows both curves
# in their colours, and "Save picture…" through the file dialog. The saved picture must show
# the same two curves; "END" must end the program with exit code 0.
#
# Usage: take_away_test.sh PROGRAM WORK_DIR
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2

# shellcheck source=program_on_x.sh
source "$(dirname "$0")/program_on_x.sh"

readonly kept_colour="255,0,255"  # the first kept curve's
# The 5800 K curve tops out on picture row 18 in columns 220..229; the 3040 K curve under the
# same fixed scale is a low hump whose top lies on row 433 near 953 nm (column 429).
readonly sun_top_column=225
readonly sun_top_row=18
readonly dwarf_top_row=433

key() {
  DISPLAY=$display xdotool key --clearmodifiers "$@"
}

# Waits up to ~10 s until a client pixel no longer shows the colour it had.
await_change() {
  local x=$1 y=$2 before=$3 what=$4 i
  for i in $(seq 1 40); do
    capture "$work_dir/step.png"
    [[ "$(pixel "$x" "$y")" != "$before" ]] && return 0
    sleep 0.25
  done
  fail "$what did not appear at ($x, $y)"
}

# Whether the picture file $1 has colour $2 at picture pixel ($3, $4).
picture_pixel_is() {
  local value
  value=$(convert "$1" -format "%[pixel:p{$3,$4}]" info:)
  value=${value#*(}
  [[ "${value%)}" == "$2" ]]
}

# The first column in from..to where row `row` of the plot shows colour `colour` on the last
# capture, or nothing.
column_with() {
  local from=$1 to=$2 row=$3 colour=$4 column
  for column in $(seq "$from" "$to"); do
    if [[ "$(pixel $((plot_left + column)) $((plot_top + row)))" == "$colour" ]]; then
      echo "$column"
      return 0
    fi
  done
}

start_session 1280x800
wait_until_painted "$work_dir/start.png"

click $scaling_off
await_pixel $((plot_left + sun_top_column)) $((plot_top + sun_top_row)) "$yellow" "5800 K curve top"

# The plot's context menu opens under the pointer; its first entry keeps the curve.
menu_x=$((plot_left + 600))
menu_y=$((plot_top + 300))
under_menu=$(pixel $((menu_x + 20)) $((menu_y + 10)))
click $menu_x $menu_y 3
await_change $((menu_x + 20)) $((menu_y + 10)) "$under_menu" "the plot's context menu"
key Down Return
click $proxima_button
await_pixel $((plot_left + sun_top_column)) $((plot_top + sun_top_row)) "$kept_colour" \
  "kept 5800 K curve top over the 3040 K curve"
dwarf_column=$(column_with 380 480 $dwarf_top_row "$yellow")
[[ -n "$dwarf_column" ]] || fail "no 3040 K curve top (yellow) on picture row $dwarf_top_row"
expect_pixel $((plot_left + sun_top_column)) $((plot_top + 100)) "$grey" "grey above both curves"

# Save picture… (Ctrl+S) through the file dialog, to a path typed into its name field.
saved="$work_dir/saved.png"
rm -f "$saved"
key ctrl+s
DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --name "^Save picture\$" >/dev/null ||
  fail "no dialog 'Save picture' appeared"
sleep 1
key ctrl+a
DISPLAY=$display xdotool type --delay 20 "$saved"
sleep 0.5
key Return
wait_for test -s "$saved" || fail "the dialog saved no picture at $saved"
if [[ -s "$saved" ]]; then
  sleep 0.5
  [[ "$(identify -format '%w %h' "$saved")" == "2250 484" ]] || fail "saved picture is not 2250 × 484"
  picture_pixel_is "$saved" "$kept_colour" $sun_top_column $sun_top_row ||
    fail "saved picture lacks the kept curve at ($sun_top_column, $sun_top_row)"
  [[ -z "${dwarf_column:-}" ]] || picture_pixel_is "$saved" "$yellow" "$dwarf_column" $dwarf_top_row ||
    fail "saved picture lacks the 3040 K curve at ($dwarf_column, $dwarf_top_row)"
fi

end_program

finish "take-away checks passed"
