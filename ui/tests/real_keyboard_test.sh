#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Drives the program on a virtual X screen with the keyboard only, as a student without a
# mouse would: Tab to the temperature field, the arrow and page keys, a step size chosen with
# the arrow keys, a preset and "END" pressed with Enter. Screen captures check the colour
# circle; the texts are read by selecting and copying the focused field.
#
# Usage: real_keyboard_test.sh PROGRAM WORK_DIR
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2

# shellcheck source=program_on_x.sh
source "$(dirname "$0")/program_on_x.sh"
command -v xclip >/dev/null || { echo "FAIL: xclip is missing" >&2; exit 1; }

readonly circle_centre="960 633"  # Shape8, client-area point

keys() {
  DISPLAY=$display xdotool key --delay 60 "$@"
}

# The text of the focused field, selected and copied as a user would.
copied_text() {
  keys ctrl+a ctrl+c
  sleep 0.3
  DISPLAY=$display timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

expect_text() {
  local expected=$1 what=$2 actual i
  for i in $(seq 1 20); do
    actual=$(copied_text)
    [[ "$actual" == "$expected" ]] && return 0
    sleep 0.25
  done
  fail "$what: expected '$expected', got '$actual'"
}

start_session 1280x800
wait_until_painted "$work_dir/start.png"
await_pixel $circle_centre "255,243,234" "colour circle at 5800 K"

# The focus starts on "Sun"; two steps back lead past the "on" button to the temperature.
keys shift+Tab shift+Tab
expect_text "5800" "temperature field reached by Tab"

# Up with step 100 K: 5900 K, circle (255, 245, 237) from the colour fit.
keys Up
await_pixel $circle_centre "255,245,237" "colour circle at 5900 K"
expect_text "5900" "temperature after Up"

# Page Down: 1000 K less, whatever the step.
keys Next
expect_text "4900" "temperature after Page Down"
capture "$work_dir/page_down.png"
reject_pixel $circle_centre "255,245,237" "colour circle after Page Down"

# Back to the step sizes, Up to "10 K", forward to the field again, Down: 10 K less.
keys shift+Tab Up Tab Down
expect_text "4890" "temperature after a 10 K step down"

# Forward past "on" and "Sun" to "Proxima Centauri", pressed with Enter: 3040 K.
keys Tab Tab Tab Return
await_pixel $circle_centre "255,179,109" "colour circle at 3040 K"
# Forward past "Regulus" and "Light Bulb" to the wavelength of the maximum:
# 0.0028978 m·K ÷ 3040 K = 953.2 nm.
keys Tab Tab Tab
expect_text "953" "wavelength of the maximum at 3040 K"

# Forward past the two other results and "Info" to "END", pressed with Enter.
keys Tab Tab Tab Tab Return
status=0
timeout 15 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Enter on END"
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with exit code $status"

finish "real keyboard checks passed"
