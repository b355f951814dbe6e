// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system's font configuration read on a second core while the application starts. The
// window's first text needs it, and reading it (every configuration file parsed, the font
// caches mapped) takes some milliseconds that would otherwise hold up the first label. Start
// one before the Application is made and wait() before the window is built, so that Qt finds
// the configuration loaded rather than loading a second one beside it. A build without
// Fontconfig reads nothing ahead: Qt loads the configuration when it first needs it.

#include <thread>

namespace app {

class FontConfigPreload {
 public:
  FontConfigPreload();
  ~FontConfigPreload();
  FontConfigPreload(const FontConfigPreload&) = delete;
  FontConfigPreload& operator=(const FontConfigPreload&) = delete;

  // Returns once the configuration is loaded (or its loading failed: Qt then tries again and
  // reports what it finds). Safe to call more than once.
  void wait();

 private:
  std::thread thread_;
};

}  // namespace app
