// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program. The command line is read before any Qt application object exists (Qt
// is given only the program's name): --help and --version print and end; an export writes
// its files without a window or a display; otherwise the one window opens in the chosen
// state and the program ends with code 0 when it closes. Bad input ends with status 2, a
// failed export or a display that cannot be opened with status 1. Every message is in the
// user's language.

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
#include "ui/translation.h"

namespace {

// What opening the window needs to know from the command line.
struct WindowStart {
  ui::StartState state;
  QByteArray displayFailedLine;  // said when no display can be opened, in the user's language
};

// Reads the command line and does all that needs no window: help, version, bad input, an
// export, a missing display. Returns the window's start where the window is to open, and the
// exit status otherwise. A core application that is given only the program's name carries
// the translation meanwhile.
std::variant<WindowStart, int> runWithoutWindow(int argc, char* argv[]) {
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
      return app::runExport(commandLine, std::cout, std::cerr);
    case app::CommandLine::Action::OpenWindow:
      break;
  }
  if (!app::displayAvailable()) {
    std::cerr << app::noDisplayMessage().toLocal8Bit().constData() << '\n';
    return 1;
  }
  return WindowStart{commandLine.start, app::displayFailedMessage().toLocal8Bit()};
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::variant<WindowStart, int> outcome = runWithoutWindow(argc, argv);
  if (const int* status = std::get_if<int>(&outcome)) {
    return *status;
  }
  const WindowStart& start = std::get<WindowStart>(outcome);
  app::FontConfigPreload fonts;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  std::optional<app::DisplayStartGuard> guard(std::in_place, start.displayFailedLine);
  Application application(qtArgc, qtArgv);
  guard.reset();
  fonts.wait();
  TForm1 window(nullptr, start.state);
  window.show();
  return Application::exec();
}
