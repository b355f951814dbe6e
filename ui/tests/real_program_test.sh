#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program on a virtual X screen with real input, as a student would: an arrow of
# the spin control, a preset, the scaling switch, the information panel and "END". Screen
# captures check the colour circle and the curve for each temperature chosen, and the
# program must end with exit code 0.
#
# Usage: real_program_test.sh PROGRAM WORK_DIR
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2

# shellcheck source=program_on_x.sh
source "$(dirname "$0")/program_on_x.sh"

# Client-area points of the controls (the layout's positions added up through the parents).
readonly up_arrow="140 584"      # UpDown1, upper half
readonly info_button="994 452"   # Button5
readonly close_button="516 676"  # Button6
readonly circle_centre="960 633" # Shape8

readonly info_ground="88,88,88"

# The curve reaches picture row 18 (the automatic maximum) somewhere in picture columns
# from..to, and nowhere in the columns of another curve's maximum.
expect_curve_top_in() {
  local from=$1 to=$2 what=$3 column found=0
  for column in $(seq "$from" "$to"); do
    if [[ "$(pixel $((plot_left + column)) $((plot_top + 18)))" == "$yellow" ]]; then
      found=1
      break
    fi
  done
  ((found)) || fail "$what: no curve top in picture columns $from..$to"
}

start_session 1280x800
wait_until_painted "$work_dir/start.png"
title=$(DISPLAY=$display xdotool getwindowname "$window")
[[ "$title" == "$caption" ]] || fail "window caption '$title', expected '$caption'"

# 5800 K: the circle (255, 243, 234); the top of the curve in columns 220..229.
await_pixel $circle_centre "255,243,234" "colour circle at 5800 K"
expect_curve_top_in 220 229 "5800 K"

# Up arrow, step 100 K: 5900 K, circle (255, 245, 237) from the colour fit.
click $up_arrow
await_pixel $circle_centre "255,245,237" "colour circle at 5900 K"

# "Proxima Centauri", 3040 K: circle (255, 179, 109); the maximum near 953 nm, column 429.
click $proxima_button
await_pixel $circle_centre "255,179,109" "colour circle at 3040 K"
expect_curve_top_in 415 445 "3040 K"
expect_pixel $((plot_left + 429)) $((plot_top + 200)) "1,0,1" "field under the 3040 K curve"

# Scaling "off": the 3040 K curve is a low hump under the 5800 K scale, so the middle of
# the picture above it turns grey.
click $scaling_off
await_pixel $((plot_left + 429)) $((plot_top + 200)) "$grey" "above the low 3040 K curve"
expect_pixel $circle_centre "255,179,109" "colour circle after the scaling switch"

# "Info" covers the window with the information panel; "close" hides it again.
click $info_button
await_pixel 60 300 "$info_ground" "information panel"
click $close_button
await_pixel 10 300 "$plot_ground" "plot panel after closing the information panel"

# "END" ends the program with exit code 0.
end_program

finish "real program checks passed"
