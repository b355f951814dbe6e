// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QAccessible>
#include <QLocale>
#include <QMessageBox>
#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>

#include "calc/calculator.h"
#include "ui/translation.h"

namespace {

// The caption of error boxes. Not set as the application's display name: the platform
// would append that to the window's caption.
constexpr const char* kTitle = VARELDO_APP_NAME;

// What the calculator was computing when a fault struck, as it names it in English.
constexpr const char* kComputing[] = {
    QT_TRANSLATE_NOOP("Application", "the overall colour"),
    QT_TRANSLATE_NOOP("Application", "the wavelength of the maximum and the total power"),
    QT_TRANSLATE_NOOP("Application", "the wavelength of the maximum"),
    QT_TRANSLATE_NOOP("Application", "the total power"),
    QT_TRANSLATE_NOOP("Application", "the curve scale"),
    QT_TRANSLATE_NOOP("Application", "the axis labels"),
    QT_TRANSLATE_NOOP("Application", "the curve"),
    QT_TRANSLATE_NOOP("Application", "the visible share"),
    QT_TRANSLATE_NOOP("Application", "the reference scale"),
};

// The message for each fault the calculator names: %1 what it was computing, %2 the
// temperature in kelvin.
struct FaultMessage {
  const char* fault;
  const char* message;
};
constexpr FaultMessage kFaultMessages[] = {
    {"overflow",
     QT_TRANSLATE_NOOP("Application", "Floating-point overflow while computing %1 at %2 K.")},
    {"division by zero", QT_TRANSLATE_NOOP("Application",
                                           "Floating-point division by zero while computing %1 "
                                           "at %2 K.")},
    {"invalid operation", QT_TRANSLATE_NOOP("Application",
                                            "Floating-point invalid operation while computing %1 "
                                            "at %2 K.")},
};

// The fault's message in the user's language; its English one where a part is not known here.
QString messageForFault(const calc::FloatingPointFault& fault) {
  const auto computing =
      std::find_if(std::begin(kComputing), std::end(kComputing),
                   [&](const char* known) { return std::strcmp(known, fault.computing()) == 0; });
  const auto message =
      std::find_if(std::begin(kFaultMessages), std::end(kFaultMessages),
                   [&](const FaultMessage& known) { return fault.fault() == known.fault; });
  if (computing == std::end(kComputing) || message == std::end(kFaultMessages)) {
    return QString::fromUtf8(fault.what());
  }
  return Application::tr(message->message)
      .arg(Application::tr(*computing), QString::number(fault.temperature()));
}

void showErrorBox(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), QString::fromLatin1(kTitle), message);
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
    return messageForFault(*fault);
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
