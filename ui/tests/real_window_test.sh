#!/usr/bin/env bash
# Starts the program on a virtual X screen under a small window manager, captures the
# screen and checks that the window is maximised and the laid-out colours show where they
# belong: the dark plot panel, the purple panels, the grey window ground beside and below
# the controls, and the plot picture 10 px below the plot panel's top. A second run on a
# screen smaller than the layout checks that the window's scroll bars appear and the
# controls keep their positions.
#
# Usage: real_window_test.sh PROGRAM WORK_DIR [SCREENSHOT_COPY]
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2
screenshot_copy=${3:-}

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in xdotool matchbox-window-manager import convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
mkdir -p "$work_dir"

readonly caption="VARELDO CURVE"
readonly plot_ground="77,77,77"
readonly purple="60,0,60"
readonly form_ground="158,158,158"
readonly wm_frame=8  # [px] the most a side of the window manager's frame may take

pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  pids=()
}
trap stop_all EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The display numbers that no X server holds yet, from :57 upwards.
free_displays() {
  local n
  for n in $(seq 57 120); do
    [[ -e /tmp/.X${n}-lock || -e /tmp/.X11-unix/X${n} ]] || echo "$n"
  done
}

# Waits up to ~20 s for a command to succeed.
wait_for() {
  local i
  for i in $(seq 1 80); do
    if "$@" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.25
  done
  return 1
}

# Starts Xvfb on the first display number it can hold. Another server may take a number
# between our look and our start; then ours exits and the next number is tried (five at most).
start_xvfb() {
  local size=$1 n pid
  for n in $(free_displays | head -n 5); do
    display=":$n"
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work_dir/xvfb.log" 2>&1 &
    pid=$!
    if wait_for env DISPLAY="$display" xdotool getdisplaygeometry && kill -0 "$pid" 2>/dev/null; then
      pids+=("$pid")
      return 0
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "FAIL: Xvfb could not start on any free display" >&2
  exit 1
}

# Starts Xvfb, the window manager and the program on a screen of the given size.
start_session() {
  start_xvfb "$1"
  DISPLAY=$display matchbox-window-manager >"$work_dir/wm.log" 2>&1 &
  pids+=($!)
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >"$work_dir/program.log" 2>&1 &
  pids+=($!)
  window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name "^${caption}\$" | head -n 1) ||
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

screen_size() {
  DISPLAY=$display xdotool getdisplaygeometry
}

# The plot picture starts 10 px below the plot panel's top and 72 px from its left (the scroll
# box at 70 plus its 2-px border): picture rows 449, 450 and 451 in column 528, under the
# curve, are the dark edge row, the dark line and the grey axis strip; in column 30 the
# 5800 K curve runs yellow along the baseline, row 450, with grey above it.
check_plot_picture_offset() {
  expect_pixel 600 459 "11,9,13" "plot picture row 449"
  expect_pixel 600 460 "41,39,43" "plot picture row 450"
  expect_pixel 600 461 "138,138,138" "plot picture row 451 (axis strip)"
  expect_pixel 102 460 "255,255,0" "curve on the baseline"
  expect_pixel 102 459 "138,138,138" "grey above the curve"
}

# --- A screen larger than the layout -------------------------------------------------------
start_session 1280x800
wait_until_painted "$work_dir/large.png"
# Maximised: the window fills the screen but for the window manager's title bar and frame.
read -r screen_width screen_height < <(screen_size)
(( width >= screen_width - 2 * wm_frame && left + width <= screen_width )) ||
  fail "window spans ${width} of the screen's ${screen_width} columns from column ${left}"
(( top + height >= screen_height - wm_frame && top + height <= screen_height )) ||
  fail "window spans rows ${top} to $((top + height)) of the screen's ${screen_height}"

expect_pixel 10 300 "$plot_ground" "plot panel, left of the plot"
expect_pixel 1000 100 "$plot_ground" "plot panel, right of the plot"
expect_pixel 13 626 "$purple" "temperature panel"
expect_pixel 889 696 "$purple" "colour panel"
expect_pixel 1100 300 "$form_ground" "window ground right of the controls"
expect_pixel 300 750 "$form_ground" "window ground below the controls"
check_plot_picture_offset

convert "$shot" -crop "${width}x${height}+${left}+${top}" +repage "$work_dir/window.png"
if [[ -n "$screenshot_copy" ]]; then
  cp "$work_dir/window.png" "$screenshot_copy"
fi
stop_all

# --- A screen smaller than the layout ------------------------------------------------------
start_session 1024x600
wait_until_painted "$work_dir/small.png"
(( width < 1049 && height < 713 )) || fail "the small screen gave a ${width}x${height} window"
expect_pixel 10 300 "$plot_ground" "plot panel on the small screen"
check_plot_picture_offset
# Where the layout shows the dark plot panel and the purple temperature panel, the window's
# own scroll bars now lie at the right and bottom edges.
reject_pixel $((width - 3)) 300 "$plot_ground" "right edge (vertical scroll bar)"
reject_pixel 13 $((height - 3)) "$purple" "bottom edge (horizontal scroll bar)"
reject_pixel 13 $((height - 3)) "$plot_ground" "bottom edge (horizontal scroll bar)"
stop_all

if ((failures > 0)); then
  echo "$failures check(s) failed; captures in $work_dir" >&2
  exit 1
fi
echo "real window checks passed"
