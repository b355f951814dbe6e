// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/font_preload.h"

#include <fontconfig/fontconfig.h>

namespace ui {

FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { wait(); }

void FontConfigPreload::wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace ui
