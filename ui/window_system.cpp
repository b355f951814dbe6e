// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_system.h"

#include <QGuiApplication>

// X11's calls where the build found libxcb and Qt was built for X11.
#if VARELDO_HAVE_XCB && QT_CONFIG(xcb)
#define VARELDO_ASK_X11 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace ui {

#if VARELDO_ASK_X11
namespace {

// Whether the root window of `connection`'s first screen names a window manager's window.
bool announcedOnTheRoot(xcb_connection_t* connection) {
  static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(kName)), kName),
      nullptr);
  if (atom == nullptr) {
    return false;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  xcb_get_property_reply_t* property = nullptr;
  if (atom->atom != XCB_ATOM_NONE && screen != nullptr) {
    property = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
  }
  const bool announced = property != nullptr && xcb_get_property_value_length(property) > 0;
  std::free(property);
  std::free(atom);
  return announced;
}

}  // namespace
#endif

bool windowManagerRunning() {
#if VARELDO_ASK_X11
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 != nullptr && x11->connection() != nullptr) {
    return announcedOnTheRoot(x11->connection());
  }
#endif
  return true;
}

}  // namespace ui
