// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object: an error that escapes an event handler is shown in an error box
// captioned with the application's title, and the event loop goes on with the next event.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

class Application : public QApplication {
  Q_OBJECT

 public:
  // Shows one error message to the user.
  using ErrorReporter = std::function<void(const QString& message)>;

  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the error box (tests record the messages instead).
  void setErrorReporter(ErrorReporter reporter);

  // Shows the message through the current reporter; usable where no event is being
  // delivered, such as the window's construction.
  static void reportError(const QString& message);

  // What the error box says about an error, in the user's language where the error is one
  // of the program's own.
  static QString messageFor(const std::exception& error);

  // Runs `action` to its end; whatever escapes it is reported (an std::exception by its
  // message, anything else as an unexpected error) and the caller goes on. True when the
  // action ended normally.
  template <typename Action>
  static bool runGuarded(Action&& action) {
    try {
      std::forward<Action>(action)();
      return true;
    } catch (...) {
      reportCurrentException();
      return false;
    }
  }

 private:
  // Reports the exception being handled; call only inside a catch block.
  static void reportCurrentException();

  ErrorReporter reporter_;
};
