// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QAccessible>
#include <QLocale>
#include <QMessageBox>
#include <exception>

#include "calc/calculator.h"
#include "ui/fault_message.h"
#include "ui/translation.h"

namespace {

// The caption of error boxes. Not set as the application's display name: the platform
// would append that to the window's caption.
constexpr const char* kTitle = VARELDO_APP_NAME;

// Plain text: a message may quote a file's name or a lesson's field, which are the user's text,
// never markup.
void showErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kTitle), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(showErrorBox) {
  setApplicationName(QStringLiteral("vareldo-curve"));
  // Lets the desktop match the window to its desktop entry and icon (Wayland needs it).
  setDesktopFileName(QStringLiteral(VARELDO_APP_ID));
  ui::installTranslation(
      ui::chooseLanguage(QLocale::system().uiLanguages(), ui::availableLanguages()));
  // The platform's accessibility bridge comes up here, before the window exists, rather than
  // at the window's first label. Where no session bus runs, D-Bus forks to look for one, and
  // after a fork every page the process has written faults again on its next write: done
  // now, that spares the window's pictures, which it fills and then writes once more.
  QAccessible::isActive();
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
    reportError(messageFor(error));
  } catch (...) {
    reportError(tr("An unexpected error interrupted the last action."));
  }
}

QString Application::messageFor(const std::exception& error) {
  if (const auto* fault = dynamic_cast<const calc::FloatingPointFault*>(&error)) {
    return ui::faultMessage(*fault);
  }
  return QString::fromUtf8(error.what());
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
