// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window tests fail on any warning Qt gives while a test function runs: a warning is a
// fault of the program's own (a bad connection, a bad geometry, a font not found) until shown
// otherwise. The offscreen platform's notices of what it cannot do are allowed.

#include <QRegularExpression>
#include <QTest>

namespace test {

// Call from a test class's init(): Qt clears the rule after each test function.
inline void failOnQtWarnings() {
  // The offscreen platform has no window manager to tell size hints to or to raise windows,
  // no input devices for a menu to grab, and no windows to nest (the projector view's client
  // area, a window of its own while in the view, goes back into the window). A machine without
  // a sound server has Qt's PulseAudio client say that it found none.
  static const QRegularExpression anyButTheKnownNotices(QStringLiteral(
      "^(?!This plugin does not support (propagateSizeHints\\(\\)|raise\\(\\)|setParent!|"
      "grabbing the (keyboard|mouse))$|PulseAudioService: pa_context_connect\\(\\) failed$)"));
  QTest::failOnWarning(anyButTheKnownNotices);
}

}  // namespace test
