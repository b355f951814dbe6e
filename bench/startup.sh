#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program's window against an empty window of the same
# size. Runs startup_probe in both modes RUNS times each, the order swapped every round,
# after one unrecorded run of each; first under the offscreen platform, then, where Xvfb is
# installed, on a virtual X screen with a window manager. Prints the medians and the ratios
# form/empty, and the load average before and after.
#
# Usage: bench/startup.sh PROBE [RUNS]
#   bash bench/startup.sh build/bench/startup_probe 15
set -euo pipefail

probe=$1
runs=${2:-15}

readonly screen_size=1280x1024
readonly figures=(since_start_ms since_main_ms peak_rss_kb)

# shellcheck source=../test_support/x_session.sh
source "$(dirname "$0")/../test_support/x_session.sh"

# The median of the numbers on standard input, one a line (read with a decimal point, as
# the probe writes them, whatever the user's locale).
median() {
  LC_ALL=C sort -g | LC_ALL=C awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# The values of one figure for one mode, from the probe's lines in FILE.
figure_of() {
  local file=$1 mode=$2 name=$3
  awk -v mode="mode=$mode" -v key="$name" '$1 == mode {
    for (i = 2; i <= NF; i++) { split($i, pair, "="); if (pair[1] == key) print pair[2] }
  }' "$file"
}

summarise() {
  local label=$1 file=$2 name form empty ratio
  echo "== $label: medians of $runs runs"
  printf '%-16s %12s %12s %8s\n' figure form empty ratio
  for name in "${figures[@]}"; do
    form=$(figure_of "$file" form "$name" | median)
    empty=$(figure_of "$file" empty "$name" | median)
    ratio=$(LC_ALL=C awk -v a="$form" -v b="$empty" 'BEGIN { printf "%.2f", a / b }')
    printf '%-16s %12s %12s %8s\n' "$name" "$form" "$empty" "$ratio"
  done
}

# One run of the probe in MODE, its line appended to FILE; Qt's messages are dropped.
run_probe() {
  local mode=$1 file=$2
  "$probe" "$mode" >>"$file" 2>/dev/null ||
    { echo "startup_probe $mode failed; run it by hand to see why" >&2; return 1; }
}

# Runs both modes in the current environment and prints the summary under LABEL.
measure() {
  local label=$1 file round
  file=$(mktemp)
  run_probe form /dev/null
  run_probe empty /dev/null
  for round in $(seq 1 "$runs"); do
    if ((round % 2)); then
      run_probe form "$file"
      run_probe empty "$file"
    else
      run_probe empty "$file"
      run_probe form "$file"
    fi
  done
  summarise "$label" "$file"
  rm -f "$file"
}

echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
QT_QPA_PLATFORM=offscreen measure "offscreen platform"
if command -v Xvfb >/dev/null; then
  session_logs=$(mktemp -d)
  start_x_session "$screen_size" "$session_logs"
  QT_QPA_PLATFORM=xcb measure "Xvfb $screen_size with matchbox-window-manager"
  stop_x_session
  rm -rf "$session_logs"
else
  echo "Xvfb is not installed: the X measurement is skipped"
fi
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
