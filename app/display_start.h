// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window system opened without Qt's abort. Where Qt cannot open it (no X server at
// DISPLAY, an unknown QT_QPA_PLATFORM, a Wayland display without Qt's plugin for it), Qt ends
// the process with a fatal message and SIGABRT; while a DisplayStartGuard lives, such a fatal
// message ends the program with status 1 and one line of the program's own instead.

#include <QByteArray>

namespace app {

class DisplayStartGuard {
 public:
  // `failureLine` is written to standard error, with a line end, when the display cannot be
  // opened. Qt's messages while the guard lives are held back: a failure says only that line.
  explicit DisplayStartGuard(QByteArray failureLine);
  // Passes the held messages on, in order, to the handler that was there before.
  ~DisplayStartGuard();

  DisplayStartGuard(const DisplayStartGuard&) = delete;
  DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

}  // namespace app
