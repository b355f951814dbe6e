#include "ui/application.h"

#include <QLocale>
#include <QMessageBox>
#include <cstring>
#include <exception>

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

QString faultSentence(calc::FloatingPointFault::Kind kind) {
  switch (kind) {
    case calc::FloatingPointFault::Kind::InvalidOperation:
      return Application::tr("Floating-point invalid operation while computing %1 at %2 K.");
    case calc::FloatingPointFault::Kind::DivisionByZero:
      return Application::tr("Floating-point division by zero while computing %1 at %2 K.");
    case calc::FloatingPointFault::Kind::Overflow:
      break;
  }
  return Application::tr("Floating-point overflow while computing %1 at %2 K.");
}

// The phrase in the user's language; one missing from the list above stays English.
QString computingText(const char* computing) {
  for (const char* known : kComputing) {
    if (std::strcmp(known, computing) == 0) {
      return Application::tr(known);
    }
  }
  return QString::fromUtf8(computing);
}

QString messageForFault(const calc::FloatingPointFault& fault) {
  return faultSentence(fault.kind())
      .arg(computingText(fault.computing()), QString::number(fault.temperature()));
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
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    reportError(messageFor(error));
  } catch (...) {
    reportError(tr("An unexpected error interrupted the last action."));
  }
  return false;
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
