#!/usr/bin/env bash
# Runs the program as a desktop session does: on a virtual X screen under a window manager.
# Checks that the window's WM_CLASS carries the desktop entry's StartupWMClass (so that the
# desktop matches the window to its entry and icon), then closes the window from the window
# manager (Alt+F4 sends WM_DELETE_WINDOW) and checks that the program ends by itself with
# status 0 and prints no sanitizer report: in a sanitized build this is the leak check of a
# whole run of the program.
#
# Usage: desktop_session_test.sh PROGRAM DESKTOP_ENTRY WORK_DIR
# Exits 77 (skipped) only when Xvfb is not installed.
set -euo pipefail

program=$1
desktop_entry=$2
work_dir=$3
readonly caption="VARELDO CURVE"

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for tool in xdotool xprop matchbox-window-manager; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done
rm -rf "$work_dir"
mkdir -p "$work_dir"

pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap stop_all EXIT

# Waits up to ~20 s for a command to succeed.
wait_for() {
  local i
  for i in $(seq 1 80); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.25
  done
  return 1
}

# Xvfb picks a free display number itself and writes it once it accepts clients.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work_dir/display" 2>"$work_dir/xvfb.log" &
  pids+=($!)
  wait_for test -s "$work_dir/display" ||
    { echo "FAIL: Xvfb did not start" >&2; cat "$work_dir/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work_dir/display")"
}

fail_with_log() {
  echo "FAIL: $*" >&2
  cat "$work_dir/program.log" >&2
  exit 1
}

start_xvfb
matchbox-window-manager -use_titlebar no >"$work_dir/wm.log" 2>&1 &
pids+=($!)
"$program" >"$work_dir/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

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
echo "PASS: WM_CLASS $wm_class; closed by the window manager with status 0"
