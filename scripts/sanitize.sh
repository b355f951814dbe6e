#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project in build-sanitize/ with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer, and runs the test suite there; then the calculator's tests, the
# code that shares work between threads, in build-tsan/ with ThreadSanitizer. Any report fails
# the run.
# The packaging checks are left out: they check files, and would package and start the
# instrumented program, which says nothing about the package users get. So are the sweeps over
# every reachable temperature: they add temperatures, not code paths, and the release build
# runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

# Set before the build too: test discovery runs the instrumented test programs.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize -j "$(nproc)"

cmake --preset tsan >/dev/null
cmake --build build-tsan -j "$(nproc)" --target calc_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan/calc --output-on-failure -j "$(nproc)" \
  -E '^extended_soft_test|^lesson_'
