// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program. The command line is read before any Qt application object exists
// (Qt is given only the program's name): --help and --version print and end; an export
// writes its files without a window or a display; otherwise the one window opens in the
// chosen state and the program ends with code 0 when it closes. Bad input ends with
// status 2, a failed export or a missing display with status 1.

#include <iostream>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/headless_export.h"

int main(int argc, char* argv[]) {
  const ui::CommandLine commandLine =
      ui::CommandLineParser::parse(ui::CommandLineParser::argumentsOf(argc, argv));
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
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  Application application(qtArgc, qtArgv);
  TForm1 window(nullptr, commandLine.start);
  window.show();
  return Application::exec();
}
