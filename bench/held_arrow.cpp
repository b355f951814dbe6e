// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// How late the steps of a held arrow reach the screen. Holds the mouse button on the spin
// control's up arrow for a few seconds (from 1000 K, steps of 10 K, automatic scaling, so that
// every step redraws a new curve and none meets the bound), and for each repeated step keeps
// its lateness: from the moment its timer fired (the timer event that set the step off) to the
// event loop's next turn after the plot was painted. Reports the median and the worst against
// a 60 Hz frame, and the spread of the timer's own intervals; measures, asserts nothing.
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

// Watches the held arrow: when the timer of each repeated step fired and when its picture was
// painted. Installed on the application, it sees the timer events of every object.
class HeldArrowWatch : public QObject {
 public:
  explicit HeldArrowWatch(TForm1& form) : image_(form.Image1) {
    connect(form.UpDown1, &ui::UpDown::clicked, this, [this] { stepped(); });
    qApp->installEventFilter(this);
  }

  // Lateness of every repeated step whose picture was painted [ms].
  const std::vector<double>& lateness() const { return lateness_; }
  // Time between the firings of consecutive repeated steps [ms].
  const std::vector<double>& intervals() const { return intervals_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) != nullptr) {
      lastTimer_ = Clock::now();
    } else if (event->type() == QEvent::Paint && watched == image_ && firedAt_) {
      const Clock::time_point fired = *firedAt_;
      firedAt_.reset();
      QTimer::singleShot(0, this, [this, fired] {
        lateness_.push_back(Milliseconds(Clock::now() - fired).count());
      });
    }
    return false;
  }

 private:
  // A step inside a timer event is a repeated one; the press's own step is not.
  void stepped() {
    if (!lastTimer_) {
      return;
    }
    if (previousFiring_) {
      intervals_.push_back(Milliseconds(*lastTimer_ - *previousFiring_).count());
    }
    previousFiring_ = lastTimer_;
    firedAt_ = lastTimer_;
    lastTimer_.reset();
  }

  const QWidget* image_;
  std::optional<Clock::time_point> lastTimer_;  // the latest timer event not yet matched
  std::optional<Clock::time_point> firedAt_;    // of the latest step, until it is painted
  std::optional<Clock::time_point> previousFiring_;
  std::vector<double> lateness_;
  std::vector<double> intervals_;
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

  const QStyle* style = form.UpDown1->style();
  const int firstDelay =
      style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, form.UpDown1);
  const int interval =
      style->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, form.UpDown1);
  HeldArrowWatch watch(form);
  const QPoint arrow = form.UpDown1->arrowRect(ui::UpDown::Button::Next).center();
  QTest::mousePress(form.UpDown1, Qt::LeftButton, Qt::NoModifier, arrow);
  QTest::qWait(seconds * 1000);
  QTest::mouseRelease(form.UpDown1, Qt::LeftButton, Qt::NoModifier, arrow);

  const std::vector<double>& lateness = watch.lateness();
  if (lateness.empty()) {
    std::cerr << "The held arrow never repeated.\n";
    return 1;
  }
  const std::vector<double>& intervals = watch.intervals();
  const double worst = *std::max_element(lateness.begin(), lateness.end());
  std::cout << "held arrow on " << QGuiApplication::platformName().toStdString() << ": "
            << lateness.size() << " repeated steps up to " << form.UpDown1->position()
            << " K; the style repeats after " << firstDelay << " ms, then every " << interval
            << " ms\n"
            << "timer intervals: median " << median(intervals) << " ms, from "
            << *std::min_element(intervals.begin(), intervals.end()) << " to "
            << *std::max_element(intervals.begin(), intervals.end()) << " ms\n"
            << "from the timer firing to the painted step: median " << median(lateness)
            << " ms, worst " << worst << " ms (one 60 Hz frame: " << kFrame.count() << " ms, "
            << (worst <= kFrame.count() ? "within" : "beyond") << ")\n";
  return 0;
}
