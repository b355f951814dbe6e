// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of a full redraw of the plot picture against a plain copy of the picture's bytes,
// measured in one run, with the ratios printed after the table: the window's redraw over a
// prepared background (plotterDraw), the same in an arrow step, rewriting only what changes
// (plotterStep), and the stateless DrawCurve, which prepares the background each time.
//   build/bench/plot_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bench/ratio_reporter.h"
#include "calc/plot_geometry.h"
#include "plot/bitmap.h"
#include "plot/curve_plotter.h"
#include "plot/geometry.h"
#include "plot/run_length_picture.h"
#include "test_support/fake_calculator_port.h"

namespace {

using calc::kBaselineRow;
using calc::kPlotHeight;
using calc::kPlotWidth;
using test::curveAt;

// Stands in for the built-in picture: its near-black field, a colour band in the
// columns of the visible spectrum, the dark baseline and the grey axis strip.
plot::Bitmap backgroundStandIn() {
  plot::Bitmap picture(kPlotWidth, kPlotHeight);
  for (int y = 0; y < kPlotHeight; ++y) {
    for (int x = 0; x < kPlotWidth; ++x) {
      plot::Colour colour = plot::rgb(1, 0, 1);
      if (y > kBaselineRow) {
        colour = plot::rgb(calc::kAboveCurveColour);
      } else if (y == kBaselineRow) {
        colour = plot::rgb(41, 39, 43);
      } else if (x >= 144 && x <= 336) {
        colour = plot::rgb(static_cast<std::uint8_t>(x - 80), static_cast<std::uint8_t>(336 - x),
                           static_cast<std::uint8_t>(2 * (x - 144) % 200));
      }
      picture.setPixel(x, y, colour);
    }
  }
  return picture;
}

constexpr const char* kPlainCopy = "copyPicture";

void copyPicture(benchmark::State& state) {
  const plot::Bitmap background = backgroundStandIn();
  plot::Bitmap picture(kPlotWidth, kPlotHeight);
  for (auto _ : state) {
    std::memcpy(picture.bits(), background.bits(), background.sizeInBytes());
    benchmark::DoNotOptimize(picture.bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(copyPicture);

// Redraws the picture for the curve at `temperature` with redraw(picture, points), over
// and over.
template <typename Redraw>
void measureRedraw(benchmark::State& state, std::int16_t temperature, bool automatic,
                   Redraw redraw) {
  const calc::CurvePointTable points = curveAt(temperature, automatic);
  plot::Bitmap picture(kPlotWidth, kPlotHeight);
  for (auto _ : state) {
    redraw(picture, points);
    benchmark::DoNotOptimize(picture.bits());
    benchmark::ClobberMemory();
  }
}

void drawCurve(benchmark::State& state, std::int16_t temperature, bool automatic) {
  const plot::Bitmap background = backgroundStandIn();
  measureRedraw(state, temperature, automatic,
                [&background](plot::Bitmap& picture, const calc::CurvePointTable& points) {
                  plot::DrawCurve(picture, background, points);
                });
}
BENCHMARK_CAPTURE(drawCurve, fixed_1000K, std::int16_t{1000}, false);
BENCHMARK_CAPTURE(drawCurve, fixed_30000K, std::int16_t{30000}, false);
BENCHMARK_CAPTURE(drawCurve, automatic_5800K, std::int16_t{5800}, true);

void plotterDraw(benchmark::State& state, std::int16_t temperature, bool automatic) {
  const plot::Bitmap background = backgroundStandIn();
  plot::CurvePlotter plotter(background);
  measureRedraw(state, temperature, automatic,
                [&plotter](plot::Bitmap& picture, const calc::CurvePointTable& points) {
                  plotter.draw(picture, points);
                });
}
BENCHMARK_CAPTURE(plotterDraw, fixed_1000K, std::int16_t{1000}, false);
BENCHMARK_CAPTURE(plotterDraw, fixed_30000K, std::int16_t{30000}, false);
BENCHMARK_CAPTURE(plotterDraw, automatic_5800K, std::int16_t{5800}, true);

// The window's redraw in an arrow step: the curve alternates between `temperature` and 100 K
// above, and only the parts that change are put together again.
void plotterStep(benchmark::State& state, std::int16_t temperature, bool automatic) {
  const plot::RunLengthPicture background = plot::RunLengthPicture::of(backgroundStandIn());
  const std::array<calc::CurvePointTable, 2> curves{
      curveAt(temperature, automatic),
      curveAt(static_cast<std::int16_t>(temperature + 100), automatic)};
  plot::Bitmap picture(kPlotWidth, kPlotHeight);
  plot::CurvePlotter plotter(background);
  plotter.draw(picture, curves[0]);
  std::size_t next = 1;
  for (auto _ : state) {
    plotter.update(curves[next]);
    for (const plot::ChangedArea& part : plotter.changedParts()) {
      for (int y = part.top; y <= part.bottom; ++y) {
        plotter.composeRow(y, part.left, part.right + 1, picture.pixelBytes(part.left, y));
      }
    }
    next = 1 - next;
    benchmark::DoNotOptimize(picture.bits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(plotterStep, fixed_1000_1100K, std::int16_t{1000}, false);
BENCHMARK_CAPTURE(plotterStep, fixed_29900_30000K, std::int16_t{29900}, false);
BENCHMARK_CAPTURE(plotterStep, automatic_5800_5900K, std::int16_t{5800}, true);

}  // namespace

int main(int argc, char* argv[]) { return bench::runWithRatios(argc, argv, kPlainCopy); }
