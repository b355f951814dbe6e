#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the program on a virtual X screen with the user's language set to German
# (LANGUAGE=de) and checks German words on the screen: the vertical axis caption and the
# caption under the plot must be, pixel for pixel, those of the German pictures. The window
# is kept as a capture (and copied to SCREENSHOT_COPY when one is given).
#
# Usage: real_language_test.sh PROGRAM WORK_DIR GERMAN_PICTURES_DIR [SCREENSHOT_COPY]
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
work_dir=$2
pictures=$3
screenshot_copy=${4:-}

# shellcheck source=program_on_x.sh
source "$(dirname "$0")/program_on_x.sh"

# Client-area places of the pictures (the layout's positions added up through the parents).
readonly axis_caption_at="24 72"  # Image2
readonly plot_at="72 10"          # Image1, picture column and row 0
# The caption under the plot, in plot picture coordinates: left, top, width, height.
readonly plot_caption_box="34 462 110 19"

# Fails unless the client area at (x, y) shows `picture`'s region (px, py, w, h) exactly.
expect_region() {
  local x=$1 y=$2 picture=$3 px=$4 py=$5 w=$6 h=$7 what=$8 differing
  convert "$shot" -crop "${w}x${h}+$((left + x))+$((top + y))" +repage "$work_dir/screen_region.png"
  convert "$picture" -crop "${w}x${h}+${px}+${py}" +repage "$work_dir/picture_region.png"
  differing=$(compare -metric AE "$work_dir/screen_region.png" "$work_dir/picture_region.png" \
    null: 2>&1) || true
  [[ "$differing" == "0" ]] || fail "$what: $differing pixels differ from $picture"
}

export LANGUAGE=de
start_session 1280x800
wait_until_painted "$work_dir/start.png"

read -r caption_x caption_y <<<"$axis_caption_at"
expect_region "$caption_x" "$caption_y" "$pictures/axis_caption.png" 0 0 35 165 \
  "German vertical axis caption"
read -r plot_x plot_y <<<"$plot_at"
read -r box_left box_top box_width box_height <<<"$plot_caption_box"
expect_region $((plot_x + box_left)) $((plot_y + box_top)) "$pictures/plot_background.png" \
  "$box_left" "$box_top" "$box_width" "$box_height" "German caption under the plot"

convert "$shot" -crop "${width}x${height}+${left}+${top}" +repage "$work_dir/window.png"
if [[ -n "$screenshot_copy" ]]; then
  cp "$work_dir/window.png" "$screenshot_copy"
fi

finish "real language checks passed"
