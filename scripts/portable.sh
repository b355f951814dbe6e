#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The same digits on other processors. Builds the program twice more and runs the calculator,
# plot and window tests there:
#   build-soft   x86 on the portable extended arithmetic (preset "soft");
#   build-arm64  64-bit ARM, cross-compiled, its tests run under qemu-user (preset "arm64").
# In each, the state table of every reachable state is compared, byte for byte, with the
# table that the x87 build in build/ writes in the same run. Under emulation the long sweeps
# that the x86 builds already run are left out; the full state table is not.
# Needs the x87 build in build/ (scripts/build.sh) and the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --build build -j "$jobs" --target state_table
reference=$PWD/build/tools/state_table/state_table

# The portable arithmetic is the program's own: no symbol of GNU MPFR or GMP in $2, linked by
# the build $1's `nm` tool.
links_no_mpfr() {
  if "$1" -C "$2" | grep -Eq '(^| )(mpfr_|__gmp)'; then
    echo "$2 links GNU MPFR or GMP" >&2
    exit 1
  fi
}

# Every test of the calculator, the plotter, the window and the state table; $1 is the build.
run_tests() {
  local dir
  for dir in calc plot ui/tests tools/state_table; do
    ctest --test-dir "$1/$dir" --output-on-failure -j "$jobs" "${@:2}"
  done
}

window_targets=(window_layout_test control_painting_test up_down_test plot_picture_test
  handlers_test accessibility_test keyboard_test small_screen_test plot_tools_test lessons_test
  projector_test curve_explorer_test
  command_line_test translation_test high_dpi_test built_in_pictures_test)
# The real-window tests drive the program on an X server, and the lesson reader's fuzz test
# takes no arithmetic; the x87 build runs them.
x87_build_only='^real_|^take_away_test$|^lesson_fuzz$'

cmake --preset soft -DVARELDO_REFERENCE_STATE_TABLE="$reference" >/dev/null
cmake --build build-soft -j "$jobs" --target calc_tests lesson_tests plot_tests state_table \
  vareldo-curve "${window_targets[@]}"
links_no_mpfr nm build-soft/app/vareldo-curve
run_tests build-soft -E "$x87_build_only"

cmake --preset arm64 -DVARELDO_REFERENCE_STATE_TABLE="$reference" >/dev/null
cmake --build build-arm64 -j "$jobs" --target calc_tests lesson_tests plot_tests state_table \
  "${window_targets[@]}"
links_no_mpfr aarch64-linux-gnu-nm build-arm64/tools/state_table/state_table
# The command-line tests start the program as a child process, which only runs here where the
# kernel hands ARM programs to qemu (binfmt_misc); the x86 builds run them.
run_tests build-arm64 -E "Sweep\\.EveryReachableTemperatureAndMode|DrawCurveSweep\\.|$x87_build_only|^command_line(_language)?_test$"
