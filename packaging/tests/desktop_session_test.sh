#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program as a desktop session does: on a virtual X screen under a window manager.
# Checks that the window's WM_CLASS carries the desktop entry's StartupWMClass (so that the
# desktop matches the window to its entry and icon), then closes the window from the window
# manager (Alt+F4 sends WM_DELETE_WINDOW) and checks that the program ends by itself with
# status 0 and prints no sanitizer report: in a sanitized build this is the leak check of a
# whole run of the program. Then opens a lesson file as a double-click on it does, and the
# projector view from the command line.
#
# Usage: desktop_session_test.sh PROGRAM DESKTOP_ENTRY WORK_DIR
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
desktop_entry=$2
work_dir=$3
readonly caption="VARELDO CURVE"

# shellcheck source=../../test_support/x_session.sh
source "$(dirname "$0")/../../test_support/x_session.sh"
require_x_session xdotool
rm -rf "$work_dir"
mkdir -p "$work_dir"

fail_with_log() {
  echo "FAIL: $*" >&2
  cat "$work_dir/program.log" >&2
  exit 1
}

start_x_session 1280x1024 "$work_dir" -use_titlebar no
"$program" >"$work_dir/program.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")

wait_for xdotool search --name "^$caption\$" || fail_with_log "no window named '$caption' appeared"
window=$(xdotool search --name "^$caption\$" | head -n 1)

wm_class=$(xprop -id "$window" WM_CLASS)
startup_wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n "$startup_wm_class" && "$wm_class" == *"\"$startup_wm_class\""* ]] ||
  fail_with_log "window $wm_class does not carry StartupWMClass=$startup_wm_class"

xdotool windowactivate --sync "$window" key alt+F4
wait_for bash -c "! kill -0 $program_pid" || fail_with_log "the program still runs after Alt+F4"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail_with_log "the program ended with status $status"
! grep -q 'Sanitizer' "$work_dir/program.log" || fail_with_log "sanitizer report"

# A double-click on a lesson file: the desktop runs the entry's Exec line with %f replaced by the
# file's path, one argument however many blanks it holds. The window opens in the lesson's state,
# its title in the caption.
grep -qx 'MimeType=application/x-vareldo-lesson;' "$desktop_entry" ||
  fail_with_log "the desktop entry does not open lesson files"
lesson="$work_dir/three stars.vcurve"
printf '%s\n' '{"format": "vareldo-curve-lesson", "version": 1, "title": "Three stars",' \
  '"temperature": 13000, "scaling": "fixed", "kept": [3040, 5800], "scroll": 0}' >"$lesson"
read -ra exec_line <<<"$(sed -n 's/^Exec=//p' "$desktop_entry")"
arguments=()
for word in "${exec_line[@]:1}"; do
  [[ "$word" == "%f" ]] && arguments+=("$lesson") || arguments+=("$word")
done
[[ "${exec_line[0]}" == "$(basename "$program")" ]] || fail_with_log "Exec runs ${exec_line[0]}"
"$program" "${arguments[@]}" >"$work_dir/program.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
lesson_caption="$caption – Three stars"
wait_for xdotool search --name "^$lesson_caption\$" ||
  fail_with_log "no window named '$lesson_caption' appeared"
window=$(xdotool search --name "^$lesson_caption\$" | head -n 1)
xdotool windowactivate --sync "$window" key alt+F4
wait_for bash -c "! kill -0 $program_pid" || fail_with_log "the program still runs after Alt+F4"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail_with_log "the lesson's program ended with status $status"

# The projector view from the command line: the window fills the screen.
"$program" --projector >"$work_dir/program.log" 2>&1 &
program_pid=$!
x_session_pids+=("$program_pid")
wait_for xdotool search --name "^$caption\$" || fail_with_log "no window in the projector view"
window=$(xdotool search --name "^$caption\$" | head -n 1)
wait_for bash -c "xwininfo -id $window | grep -q 'geometry 1280x1024+0+0'" ||
  fail_with_log "the projector view does not fill the screen: $(xwininfo -id "$window" | grep geometry)"
xdotool windowactivate --sync "$window" key alt+F4
wait_for bash -c "! kill -0 $program_pid" || fail_with_log "the program still runs after Alt+F4"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail_with_log "the projector view's program ended with status $status"
echo "PASS: WM_CLASS $wm_class; closed by the window manager with status 0; a lesson file opens; the projector view fills the screen"

