// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program. The command line is read before any Qt application object exists (Qt
// is given only the program's name): --help and --version print and end; an export writes
// its files without a window or a display; otherwise the one window opens in the chosen
// state and the program ends with code 0 when it closes. Bad input ends with status 2, a
// failed export or a display that cannot be opened with status 1. Every message is in the
// user's language.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <iostream>
#include <optional>
#include <variant>

#include "app/command_line.h"
#include "app/display_start.h"
#include "app/font_preload.h"
#include "app/headless_export.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/layout_fonts.h"
#include "ui/translation.h"

namespace {

// What opening the window needs to know from the command line.
struct WindowStart {
  ui::StartState state;
  std::optional<calc::Lesson> lesson;  // a lesson to open in the window
  bool projector;                      // the window in its projector view
  QByteArray displayFailedLine;        // said when no display can be opened, in the user's language
};

QtMessageHandler qtDefaultMessageHandler = nullptr;

// An export whose picture takes the window's widgets: it runs on a widget application on Qt's
// offscreen platform.
struct WidgetExport {
  app::CommandLine commandLine;
};

// Reads the command line and does all that needs no window: help, version, bad input, an
// export, a missing display. Returns the window's start where the window is to open, an
// export that takes the window's widgets, and the exit status otherwise. A core application that is
// given only the program's name carries the translation meanwhile.
std::variant<WindowStart, WidgetExport, int> runWithoutWindow(int argc, char* argv[]) {
  int coreArgc = 1;
  char* coreArgv[] = {argv[0], nullptr};
  const QCoreApplication core(coreArgc, coreArgv);
  ui::installTranslation(
      ui::chooseLanguage(QLocale::system().uiLanguages(), ui::availableLanguages()));
  const app::CommandLine commandLine = app::CommandLineParser::parse(argc, argv);
  switch (commandLine.action) {
    case app::CommandLine::Action::ShowText:
      std::cout << commandLine.text.toLocal8Bit().constData();
      return 0;
    case app::CommandLine::Action::Fail:
      std::cerr << commandLine.text.toLocal8Bit().constData() << '\n';
      return 2;
    case app::CommandLine::Action::Export:
      if (commandLine.exportNeedsWidgets()) {
        return WidgetExport{commandLine};
      }
      return app::runExport(commandLine, std::cout, std::cerr);
    case app::CommandLine::Action::OpenWindow:
      break;
  }
  if (!app::displayAvailable()) {
    std::cerr << app::noDisplayMessage().toLocal8Bit().constData() << '\n';
    return 1;
  }
  return WindowStart{commandLine.start, commandLine.lesson, commandLine.projector,
                     app::displayFailedMessage().toLocal8Bit()};
}

// Passes Qt's messages on, except the offscreen platform's notes: that it made a folder for
// run-time files itself where no session provides one, and what it cannot do for a window it
// never shows. An export says nothing but its own messages.
void passMessagesButTheOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                                      const QString& message) {
  if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) &&
      !message.startsWith(QLatin1String("This plugin does not support"))) {
    qtDefaultMessageHandler(type, context, message);
  }
}

// The export of the picture with its axes or a lesson's kept curves, on Qt's offscreen
// platform: no display is needed.
int runWidgetExport(const app::CommandLine& commandLine, char* program) {
  qtDefaultMessageHandler = qInstallMessageHandler(passMessagesButTheOffscreenNotes);
  int guiArgc = 3;
  char platformOption[] = "-platform";
  char platform[] = "offscreen";
  char* guiArgv[] = {program, platformOption, platform, nullptr};
  const QApplication widgets(guiArgc, guiArgv);
  ui::installFontSubstitutes();
  ui::installTranslation(
      ui::chooseLanguage(QLocale::system().uiLanguages(), ui::availableLanguages()));
  return app::runExport(commandLine, std::cout, std::cerr);
}

// A lesson's language, where it names one, in place of the user's.
void applyLessonLanguage(const std::optional<calc::Lesson>& lesson) {
  if (lesson && !lesson->language.empty()) {
    const QString language = QString::fromStdString(lesson->language);
    ui::installTranslation(language == QLatin1String("en") ? QString() : language);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::variant<WindowStart, WidgetExport, int> outcome = runWithoutWindow(argc, argv);
  if (const int* status = std::get_if<int>(&outcome)) {
    return *status;
  }
  if (const auto* widgetExport = std::get_if<WidgetExport>(&outcome)) {
    return runWidgetExport(widgetExport->commandLine, argv[0]);
  }
  const WindowStart& start = std::get<WindowStart>(outcome);
  app::FontConfigPreload fonts;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  std::optional<app::DisplayStartGuard> guard(std::in_place, start.displayFailedLine);
  Application application(qtArgc, qtArgv);
  guard.reset();
  applyLessonLanguage(start.lesson);
  fonts.wait();
  TForm1 window(nullptr, start.state);
  if (start.lesson) {
    Application::runGuarded([&] { window.applyLesson(*start.lesson); });
  }
  window.show();
  window.setProjectorView(start.projector);
  return Application::exec();
}
