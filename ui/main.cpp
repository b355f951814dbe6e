// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program. The command line is read before any Qt application object exists
// (Qt is given only the program's name): --help and --version print and end; an export
// writes its files without a window or a display; otherwise the one window opens in the
// chosen state and the program ends with code 0 when it closes. Bad input ends with
// status 2, a failed export or a missing display with status 1.

#include <QCoreApplication>
#include <QLocale>
#include <iostream>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/font_preload.h"
#include "ui/form1.h"
#include "ui/headless_export.h"
#include "ui/translation.h"

namespace {

// The command line, read with its messages and help in the user's language: while it is read,
// a core application that is given only the program's name carries the translation.
ui::CommandLine readCommandLine(int argc, char* argv[]) {
  int coreArgc = 1;
  char* coreArgv[] = {argv[0], nullptr};
  const QCoreApplication core(coreArgc, coreArgv);
  ui::installTranslation(
      ui::chooseLanguage(QLocale::system().uiLanguages(), ui::availableLanguages()));
  return ui::CommandLineParser::parse(ui::CommandLineParser::argumentsOf(argc, argv));
}

}  // namespace

int main(int argc, char* argv[]) {
  const ui::CommandLine commandLine = readCommandLine(argc, argv);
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
  ui::FontConfigPreload fonts;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  Application application(qtArgc, qtArgv);
  fonts.wait();
  TForm1 window(nullptr, commandLine.start);
  window.show();
  return Application::exec();
}
