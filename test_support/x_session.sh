# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# One virtual X screen with a window manager, for the scripts that run the program on a real
# X server (the real-window tests, the desktop session test, the start-up benchmark).
# Source it from bash, then:
#   require_x_session TOOL...        exits 77 (skipped) where Xvfb is not installed, 1 where
#                                    the window manager, xprop or a named tool is missing
#   start_x_session SIZE LOG_DIR [WINDOW_MANAGER_OPTION...]
#                                    starts Xvfb on a display number the server picks itself
#                                    (-displayfd: no race with other servers), then
#                                    matchbox-window-manager, waits until the window manager
#                                    has announced itself, and sets `display` and DISPLAY
#   start_bare_x_session SIZE LOG_DIR
#                                    the same without a window manager
#   x_session_pids+=($!)             hands a program started in the session to the clean-up
#   stop_x_session                   stops those programs and the session; runs on exit too

x_session_pids=()

stop_x_session() {
  local pid
  for pid in "${x_session_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${x_session_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  x_session_pids=()
}
trap stop_x_session EXIT

require_x_session() {
  local tool
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 77
  fi
  for tool in matchbox-window-manager xprop "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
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

# Whether a window manager has announced itself on DISPLAY (xprop exits 0 either way).
window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

start_x_session() {
  local size=$1 log_dir=$2
  shift 2
  start_bare_x_session "$size" "$log_dir" || return 1
  local attempt
  for attempt in 1 2 3; do
    matchbox-window-manager "$@" >"$log_dir/wm.log" 2>&1 &
    local wm_pid=$!
    x_session_pids+=("$wm_pid")
    if wait_for window_manager_running_or_gone "$wm_pid"; then
      window_manager_running && return 0
    fi
    sleep 0.5
  done
  echo "FAIL: the window manager did not start on $display" >&2
  cat "$log_dir/wm.log" >&2
  return 1
}

start_bare_x_session() {
  local size=$1 log_dir=$2
  mkdir -p "$log_dir"
  rm -f "$log_dir/display"
  # Xvfb writes its display number to descriptor 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp \
    3>"$log_dir/display" >"$log_dir/xvfb.log" 2>&1 &
  x_session_pids+=($!)
  if ! wait_for test -s "$log_dir/display"; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$log_dir/xvfb.log" >&2
    return 1
  fi
  display=":$(head -n 1 "$log_dir/display")"
  export DISPLAY=$display
  # With several servers starting at once, a client can be refused for a moment after the
  # number was written; wait until one gets through, then start the window manager, again
  # if it gave up early.
  if ! wait_for xprop -root; then
    echo "FAIL: no client could connect to $display" >&2
    cat "$log_dir/xvfb.log" >&2
    return 1
  fi
}

# Succeeds once the window manager has announced itself or its process has ended.
window_manager_running_or_gone() {
  window_manager_running || ! kill -0 "$1" 2>/dev/null
}
