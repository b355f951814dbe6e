// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program: the application object, the one window, the event loop. The program
// takes no command line and ends with code 0 when its window closes.

#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
  Application application(argc, argv);
  TForm1 window;
  window.show();
  return Application::exec();
}
