// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QMessageBox>
#include <exception>

namespace {

// The caption of error boxes. Not set as the application's display name: the platform
// would append that to the window's caption.
constexpr const char* kTitle = VARELDO_APP_NAME;

void showErrorBox(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), QString::fromLatin1(kTitle), message);
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(showErrorBox) {
  setApplicationName(QStringLiteral("vareldo-curve"));
  // Lets the desktop match the window to its desktop entry and icon (Wayland needs it).
  setDesktopFileName(QStringLiteral(VARELDO_APP_ID));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  runGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void Application::reportCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    reportError(QString::fromUtf8(error.what()));
  } catch (...) {
    reportError(QStringLiteral("An unexpected error interrupted the last action."));
  }
}

void Application::setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

void Application::reportError(const QString& message) {
  auto* application = dynamic_cast<Application*>(QCoreApplication::instance());
  if (application != nullptr && application->reporter_) {
    application->reporter_(message);
  } else {
    showErrorBox(message);
  }
}
