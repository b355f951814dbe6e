// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace app {

namespace {

// Swaps Qt's message handler while a guard lives: a fatal message ends the process with one
// prepared line, and other messages are queued. The constructor fills the shared state before
// installing holdOrExit(), which reads it; the destructor restores the earlier handler, then
// replays the queue. Since that state is single, only one guard may live at a time.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// The guard's state: Qt's handler is a plain function.
struct Guarded {
  QByteArray failureLine;
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};

Guarded& guarded() {
  static Guarded state;
  return state;
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Guarded& state = guarded();
  if (type == QtFatalMsg) {
    std::fputs(state.failureLine.constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Skips destructors and exit handlers, so the queued messages are dropped.
    std::_Exit(1);
  }
  // Copies the category, whose pointer is only lent for this call.
  state.held.push_back({type, QByteArray(context.category), text});
}

}  // namespace

DisplayStartGuard::DisplayStartGuard(QByteArray failureLine) {
  Guarded& state = guarded();
  state.failureLine = std::move(failureLine);
  state.held.clear();
  state.previous = qInstallMessageHandler(holdOrExit);
}

DisplayStartGuard::~DisplayStartGuard() {
  Guarded& state = guarded();
  qInstallMessageHandler(state.previous);
  for (const HeldMessage& message : std::exchange(state.held, {})) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    state.previous(message.type, context, message.text);
  }
}

}  // namespace app
