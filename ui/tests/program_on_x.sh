# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tests that run the program on a virtual X screen: starting the program in an
# X session (test_support/x_session.sh); reading the window's place on the screen; capturing
# the screen and reading its pixels. Source it after setting `program` and `work_dir`; every
# process it starts is stopped on exit.

# shellcheck source=../../test_support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../test_support/x_session.sh"
require_x_session xdotool xwininfo import convert
mkdir -p "$work_dir"

readonly caption="VARELDO CURVE"
readonly plot_ground="77,77,77"
readonly purple="60,0,60"
readonly form_ground="158,158,158"
readonly wm_frame=8  # [px] the most a side of the window manager's frame may take

# Client-area points of the controls (the layout's positions added up through the parents).
readonly proxima_button="484 646"  # Button3
readonly scaling_off="296 656"     # RadioButton4
readonly end_button="994 492"      # Button2
readonly plot_left=72              # [px] client column of plot picture column 0
readonly plot_top=10               # [px] client row of plot picture row 0

readonly yellow="255,255,0"  # the curve
readonly grey="138,138,138"  # above the curve

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Starts Xvfb, the window manager and the program on a screen of the given size; with a second
# argument "bare", no window manager.
start_session() {
  if [[ ${2:-} == bare ]]; then
    start_bare_x_session "$1" "$work_dir"
  else
    start_x_session "$1" "$work_dir"
  fi
  QT_QPA_PLATFORM=xcb "$program" >"$work_dir/program.log" 2>&1 &
  program_pid=$!
  x_session_pids+=("$program_pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
    { echo "FAIL: no window named '$caption' appeared" >&2; cat "$work_dir/program.log" >&2; exit 1; }
  read_geometry
}

# The window's client area on the screen: left, top, width, height. (xwininfo, because
# xdotool counts the window manager's frame offset twice.)
read_geometry() {
  local info
  info=$(DISPLAY=$display xwininfo -id "$window")
  left=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
  top=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
  width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

capture() {
  shot=$1
  DISPLAY=$display import -window root "$shot"
}

# The colour of a client-area pixel in the last capture, as "r,g,b".
pixel() {
  local value
  value=$(convert "$shot" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:)
  case "$value" in
    gray\(*) value=${value#gray(}; value=${value%)}; echo "$value,$value,$value" ;;
    *) value=${value#*(}; echo "${value%)}" ;;
  esac
}

expect_pixel() {
  local x=$1 y=$2 expected=$3 what=$4 actual
  actual=$(pixel "$x" "$y")
  [[ "$actual" == "$expected" ]] || fail "$what at ($x, $y): expected $expected, got $actual"
}

reject_pixel() {
  local x=$1 y=$2 unexpected=$3 what=$4 actual
  actual=$(pixel "$x" "$y")
  [[ "$actual" != "$unexpected" ]] || fail "$what at ($x, $y): still $unexpected"
}

# Waits until the window has its final size and has painted its plot panel.
wait_until_painted() {
  local i
  for i in $(seq 1 80); do
    read_geometry
    capture "$1"
    [[ "$(pixel 10 300)" == "$plot_ground" ]] && return 0
    sleep 0.25
  done
  fail "the window never showed its plot panel"
}

# Clicks the client-area point x, y with mouse button $3 (the left one by default).
click() {
  DISPLAY=$display xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"
}

# Waits up to ~10 s until a client pixel shows the expected colour; a failure otherwise.
await_pixel() {
  local x=$1 y=$2 expected=$3 what=$4 i
  for i in $(seq 1 40); do
    capture "$work_dir/step.png"
    [[ "$(pixel "$x" "$y")" == "$expected" ]] && return 0
    sleep 0.25
  done
  fail "$what at ($x, $y): expected $expected, got $(pixel "$x" "$y")"
}

# Clicks "END" and expects the program to end with exit code 0.
end_program() {
  local status=0
  click $end_button
  timeout 15 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after END"
  wait "$program_pid" || status=$?
  ((status == 0)) || fail "the program ended with exit code $status"
}

screen_size() {
  DISPLAY=$display xdotool getdisplaygeometry
}

# Reports the failed checks and exits non-zero if there were any.
finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed; captures in $work_dir" >&2
    exit 1
  fi
  echo "$1"
}
