// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window system does for the window.

namespace ui {

// Whether a window manager places, maximises and frames the windows. On X11 one that is
// running announces itself on the root window (_NET_SUPPORTING_WM_CHECK); on every other
// platform the window system does that work itself, and the answer is yes. Needs the
// application object.
bool windowManagerRunning();

}  // namespace ui
