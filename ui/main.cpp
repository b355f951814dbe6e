// Starts the program: the application object, the one window, the event loop.

#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TForm1 window;
  window.show();
  return QApplication::exec();
}
