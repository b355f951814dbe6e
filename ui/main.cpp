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

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/display_start.h"
#include "ui/font_preload.h"
#include "ui/form1.h"
#include "ui/headless_export.h"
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
  const ui::CommandLine commandLine = ui::CommandLineParser::parse(argc, argv);
  switch (commandLine.action) {
    case ui::CommandLine::Action::ShowText:
      std::cout << commandLine.text.toLocal8Bit().constData();
      return 0;
    case ui::CommandLine::Action::Fail:
      std::cerr << commandLine.text.toLocal8Bit().constData() << '\n';
      return 2;
    case ui::CommandLine::Action::Export:
      return ui::runExport(commandLine, std::cout, std::cerr);
    case ui::CommandLine::Action::OpenWindow:
      break;
  }
  if (!ui::displayAvailable()) {
    std::cerr << ui::noDisplayMessage().toLocal8Bit().constData() << '\n';
    return 1;
  }
  return WindowStart{commandLine.start, ui::displayFailedMessage().toLocal8Bit()};
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::variant<WindowStart, int> outcome = runWithoutWindow(argc, argv);
  if (const int* status = std::get_if<int>(&outcome)) {
    return *status;
  }
  const WindowStart& start = std::get<WindowStart>(outcome);
  ui::FontConfigPreload fonts;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  std::optional<ui::DisplayStartGuard> guard(std::in_place, start.displayFailedLine);
  Application application(qtArgc, qtArgv);
  guard.reset();
  fonts.wait();
  TForm1 window(nullptr, start.state);
  window.show();
  return Application::exec();
}
