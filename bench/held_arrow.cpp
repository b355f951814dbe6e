// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// How late the steps of a held arrow reach the screen. Holds the mouse button on the spin
// control's up arrow for a few seconds (from 1000 K, steps of 10 K, automatic scaling, so that
// every step redraws a new curve and none meets the bound), and for each repeated step prints
// nothing but keeps its lateness: from the moment its timer was due (the press plus the
// style's first delay, then the previous step plus the repeat interval) to the event loop's
// next turn after the plot was painted. Reports the median and the worst against a 60 Hz
// frame; measures, asserts nothing.
//   build/bench/held_arrow [SECONDS]       (offscreen unless QT_QPA_PLATFORM names another)

#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/form1.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kFrame{1000.0 / 60.0};
constexpr int kStartTemperature = 1000;  // [K]
constexpr int kDefaultSeconds = 5;

// Watches the held arrow: when each step's timer was due and when its picture was painted.
class HeldArrowWatch : public QObject {
 public:
  HeldArrowWatch(TForm1& form, Milliseconds firstDelay, Milliseconds interval)
      : firstDelay_(firstDelay), interval_(interval) {
    connect(form.UpDown1, &ui::UpDown::clicked, this, [this] { stepped(); });
    form.Image1->installEventFilter(this);
  }

  void pressed() { pressedAt_ = Clock::now(); }

  // Lateness of every repeated step whose picture was painted [ms].
  const std::vector<double>& lateness() const { return lateness_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && due_) {
      const Clock::time_point due = *due_;
      due_.reset();
      QTimer::singleShot(
          0, this, [this, due] { lateness_.push_back(Milliseconds(Clock::now() - due).count()); });
    }
    return false;
  }

 private:
  void stepped() {
    const Clock::time_point now = Clock::now();
    if (previousStep_) {
      due_ = steps_ == 1 ? pressedAt_ + std::chrono::duration_cast<Clock::duration>(firstDelay_)
                         : *previousStep_ + std::chrono::duration_cast<Clock::duration>(interval_);
    }
    previousStep_ = now;
    ++steps_;
  }

  Milliseconds firstDelay_;
  Milliseconds interval_;
  Clock::time_point pressedAt_;
  std::optional<Clock::time_point> previousStep_;
  std::optional<Clock::time_point> due_;  // of the latest step, until its picture is painted
  int steps_ = 0;
  std::vector<double> lateness_;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 != 0 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : kDefaultSeconds;
  if (seconds <= 0) {
    std::cerr << "Usage: held_arrow [SECONDS > 0]\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  Application application(argc, argv);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::cerr << "The window was never exposed.\n";
    return 1;
  }
  form.RadioButton1->click();
  form.UpDown1->setPosition(kStartTemperature);
  QCoreApplication::processEvents();

  QStyle* style = form.UpDown1->style();
  const Milliseconds firstDelay(
      style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, form.UpDown1));
  const Milliseconds interval(
      style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, form.UpDown1));
  HeldArrowWatch watch(form, firstDelay, interval);
  const QPoint arrow = form.UpDown1->arrowRect(ui::UpDown::Button::Next).center();
  watch.pressed();
  QTest::mousePress(form.UpDown1, Qt::LeftButton, Qt::NoModifier, arrow);
  QTest::qWait(seconds * 1000);
  QTest::mouseRelease(form.UpDown1, Qt::LeftButton, Qt::NoModifier, arrow);

  const std::vector<double>& lateness = watch.lateness();
  if (lateness.empty()) {
    std::cerr << "The held arrow never repeated.\n";
    return 1;
  }
  const double worst = *std::max_element(lateness.begin(), lateness.end());
  std::cout << "held arrow on " << QGuiApplication::platformName().toStdString() << ": "
            << lateness.size() << " repeated steps, first delay " << firstDelay.count()
            << " ms, interval " << interval.count() << " ms, up to " << form.UpDown1->position()
            << " K\n"
            << "lateness from the timer to the painted step: median " << median(lateness)
            << " ms, worst " << worst << " ms (one 60 Hz frame: " << kFrame.count() << " ms, "
            << (worst <= kFrame.count() ? "within" : "beyond") << ")\n";
  return 0;
}
