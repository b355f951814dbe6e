#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual X screen under a small window manager, captures the
# screen and checks that the window is maximised and the laid-out colours show where they
# belong: the dark plot panel, the purple panels, the grey window ground beside and below
# the controls, and the plot picture 10 px below the plot panel's top. A second run on a
# screen smaller than the layout checks that the window's scroll bars appear and the
# controls keep their positions; a third, without a window manager, that the window still
# opens on the screen.
#
# Usage: real_window_test.sh PROGRAM WORK_DIR [SCREENSHOT_COPY]
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2
screenshot_copy=${3:-}

# shellcheck source=program_on_x.sh
source "$(dirname "$0")/program_on_x.sh"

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
stop_x_session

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
stop_x_session

# --- No window manager ---------------------------------------------------------------------
# Nobody maximises the window: it takes the screen's area itself, with its scroll bars, rather
# than opening at its restored bounds, mostly off the screen.
start_session 1024x600 bare
wait_until_painted "$work_dir/bare.png"
read -r screen_width screen_height < <(screen_size)
(( left == 0 && top == 0 && width == screen_width && height == screen_height )) ||
  fail "without a window manager the window lies at ${left},${top}, ${width}x${height}"
expect_pixel 10 300 "$plot_ground" "plot panel without a window manager"
reject_pixel $((width - 3)) 300 "$plot_ground" "right edge without a window manager (scroll bar)"
stop_x_session

finish "real window checks passed"
