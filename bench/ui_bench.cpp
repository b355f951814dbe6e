// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one step of the temperature arrows in the running window against a plain copy of
// the plot picture's bytes, measured in one run. A step is a mouse press and release on
// UpDown1 delivered through the application, with everything it sets off: the handler, the
// cycle, the redraw of the plot picture, and the repaint of the window that shows it.
//   build/bench/ui_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
//                        --benchmark_enable_random_interleaving=true      (one command line)
// Interleaving the repetitions spreads a shared machine's changing load over all measurements
// alike. Runs on the offscreen platform unless QT_QPA_PLATFORM names another. After the table
// it prints each measurement's ratio to the plain copy (medians when repeated).

#include <benchmark/benchmark.h>

#include <QTest>
#include <cstring>
#include <iostream>

#include "bench/ratio_reporter.h"
#include "plot/bitmap.h"
#include "test_support/window_driver.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "ui/built_in_pictures.h"
#include "ui/plot_view/plot_tools.h"

namespace {

using test::clickArrow;

constexpr const char* kPlainCopy = "copyPicture";
constexpr auto kUnit = benchmark::kMicrosecond;  // of every measurement here

// Every measurement here: in kUnit, and with the CPU time of all the process's threads,
// because Qt's raster engine hands large fills and image blits to its thread pool.
void configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(kUnit)->MeasureProcessCPUTime();
}

// Counts what one arrow step sets off: the steps the spin control takes and the paint
// events the plot picture receives.
class StepCounter : public QObject {
 public:
  explicit StepCounter(TForm1& form) {
    connect(form.UpDown1, &ui::UpDown::clicked, this, [this] { ++steps; });
    form.Image1->installEventFilter(this);
  }

  int steps = 0;
  int plotPaints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++plotPaints;
    }
    return false;
  }
};

// Chooses the scaling with its radio button, as the user would, and puts the spin control
// at `temperature`; then lets the window repaint.
void prepare(TForm1& form, int temperature, bool automatic) {
  (automatic ? form.RadioButton3 : form.RadioButton4)->click();
  form.UpDown1->setPosition(temperature);
  QCoreApplication::processEvents();
}

// Alternates the up and the down arrow from `temperature`, so the window moves between it
// and one step above; each step ends when the window has repainted.
void arrowStep(benchmark::State& state, int temperature, bool automatic) {
  TForm1& form = *Form1;
  prepare(form, temperature, automatic);
  StepCounter counter(form);
  auto button = ui::UpDown::Button::Next;
  for (auto _ : state) {
    clickArrow(form, button);
    QCoreApplication::processEvents();
    button =
        button == ui::UpDown::Button::Next ? ui::UpDown::Button::Prev : ui::UpDown::Button::Next;
  }
  const auto perStep = benchmark::Counter::kAvgIterations;
  state.counters["steps"] = benchmark::Counter(counter.steps, perStep);
  state.counters["plot_paints"] = benchmark::Counter(counter.plotPaints, perStep);
}
BENCHMARK_CAPTURE(arrowStep, automatic_5800_5900K, 5800, true)->Apply(configure);
BENCHMARK_CAPTURE(arrowStep, fixed_29900_30000K, 29900, false)->Apply(configure);
BENCHMARK_CAPTURE(arrowStep, fixed_1000_1100K, 1000, false)->Apply(configure);

// The same step at 5800↔5900 K with three curves kept over the plot: what the kept curves'
// sampling and drawing add to a step.
void arrowStepWithKeptCurves(benchmark::State& state) {
  TForm1& form = *Form1;
  ui::PlotTools& tools = form.plotTools();
  for (QPushButton* preset : {form.Button3, form.Button4, form.Button7}) {
    preset->click();
    tools.keepAction()->trigger();
  }
  arrowStep(state, 5800, true);
  tools.clearAction()->trigger();
}
BENCHMARK(arrowStepWithKeptCurves)->Apply(configure);

// The repaint of the plot picture alone, the share of the window's painting in a step.
void plotRepaint(benchmark::State& state) {
  TForm1& form = *Form1;
  StepCounter counter(form);
  for (auto _ : state) {
    form.Image1->update();
    QCoreApplication::processEvents();
  }
  state.counters["plot_paints"] =
      benchmark::Counter(counter.plotPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(plotRepaint)->Apply(configure);

// The plot picture's bytes copied into a bitmap of its size.
void copyPicture(benchmark::State& state) {
  const plot::Bitmap picture = ui::toBitmap(Form1->Image1->picture());
  plot::Bitmap copy(picture.width(), picture.height());
  for (auto _ : state) {
    std::memcpy(copy.bits(), picture.bits(), picture.sizeInBytes());
    benchmark::DoNotOptimize(copy.bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyPicture)->Apply(configure);

}  // namespace

int main(int argc, char* argv[]) {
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
  return bench::runWithRatios(argc, argv, kPlainCopy);
}
