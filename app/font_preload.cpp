// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_preload.h"

#if VARELDO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace app {

// Where no thread can be started, Qt reads the configuration itself when it first needs it.
FontConfigPreload::FontConfigPreload() {
#if VARELDO_HAVE_FONTCONFIG
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
#endif
}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace app
