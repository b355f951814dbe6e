// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up cost of the program's window against an empty window of the same size, in the
// same program, so that both load the same libraries. Creates the application and either
// the window or an empty widget, shows it maximised and ends once the first paint of the
// window is done, printing one line:
//   mode=form since_start_ms=… since_main_ms=… peak_rss_kb=…
// since_start_ms counts from the process's start as the kernel records it (in clock ticks,
// 10 ms on Linux), since_main_ms from the first line of main (to the microsecond), and
// peak_rss_kb is the peak resident memory so far.
//   build/bench/startup_probe form|empty     (bench/startup.sh runs it many times)

#include <sys/resource.h>
#include <unistd.h>

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/font_preload.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kStartTimeField = 22;  // of /proc/self/stat: start after boot [clock ticks]

// When this process started, on the clock that counts from boot.
Milliseconds processStart() {
  std::ifstream file("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The command name, field 2, is bracketed and may hold blanks; field 3 starts after it.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string field;
  for (int number = 3; number < kStartTimeField; ++number) {
    fields >> field;
  }
  long long ticks = 0;
  fields >> ticks;
  return Milliseconds(1000.0 * static_cast<double>(ticks) /
                      static_cast<double>(sysconf(_SC_CLK_TCK)));
}

Milliseconds sinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return Milliseconds(1000.0 * static_cast<double>(now.tv_sec) +
                      1e-6 * static_cast<double>(now.tv_nsec));
}

long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Ends the event loop once the window's first paint is done: the paint event reaches the
// window before its children, so the report waits for the event loop's next turn.
class FirstPaintReporter : public QObject {
 public:
  FirstPaintReporter(QWidget& window, std::string mode, Clock::time_point mainStart)
      : mode_(std::move(mode)), mainStart_(mainStart) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(this, &FirstPaintReporter::report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void report() {
    const Milliseconds sinceMain = Clock::now() - mainStart_;
    const Milliseconds sinceStart = sinceBoot() - processStart();
    std::cout << "mode=" << mode_ << " since_start_ms=" << sinceStart.count()
              << " since_main_ms=" << sinceMain.count()
              << " peak_rss_kb=" << peakResidentKilobytes() << std::endl;
    QCoreApplication::exit(0);
  }

  std::string mode_;
  Clock::time_point mainStart_;
  bool painted_ = false;
};

// The program's window, or an empty one of the size the window takes before it is maximised.
std::unique_ptr<QWidget> createWindow(const std::string& mode) {
  if (mode == "form") {
    return std::make_unique<TForm1>();
  }
  auto window = std::make_unique<QWidget>();
  window->setGeometry(TForm1::kNormalBounds);
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Clock::time_point mainStart = Clock::now();
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "form" && mode != "empty") {
    std::cerr << "Usage: startup_probe form|empty\n";
    return 2;
  }
  // The window's program reads the font configuration on a second core while the application
  // starts (app/main.cpp); the empty window reads no fonts.
  std::optional<app::FontConfigPreload> fonts;
  if (mode == "form") {
    fonts.emplace();
  }
  Application application(argc, argv);
  if (fonts) {
    fonts->wait();
  }
  const std::unique_ptr<QWidget> window = createWindow(mode);
  FirstPaintReporter reporter(*window, mode, mainStart);
  window->showMaximized();
  return Application::exec();
}
