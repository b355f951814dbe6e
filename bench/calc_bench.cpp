// Cost of the calculator against its irreducible work, the 2872 exponentials of a cycle.
//   build/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/calculator.h"
#include "calc/exitance.h"

namespace {

constexpr int kExponentialsPerCycle = 2872;  // peak, 2500 curve samples, 371 band samples

// A window that does nothing: the cycle's own arithmetic and texts only.
class SilentPort : public calc::CalculatorPort {
 public:
  std::int16_t position = 5800;
  std::int16_t spinPosition() override { return position; }
  bool automaticScalingChosen() override { return true; }
  std::string decimalSeparator() override { return "."; }
  void setOverallColor(std::uint32_t) override {}
  void setDisplayText(calc::DisplayText, const std::string& text) override {
    benchmark::DoNotOptimize(text.data());
  }
  void drawCurve(const calc::CurvePointTable& points) override {
    benchmark::DoNotOptimize(points.data());
  }
  void processPendingEvents() override {}
};

void plainExponentials(benchmark::State& state) {
  for (auto _ : state) {
    long double sum = 0.0L;
    for (int i = 0; i < kExponentialsPerCycle; ++i) {
      sum += std::exp(0.1L + 0.5L * static_cast<long double>(i));
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(plainExponentials);

void spectralExitance(benchmark::State& state) {
  const calc::Extended wavelength = calc::Extended::fromDecimal("5e-7");
  for (auto _ : state) {
    benchmark::DoNotOptimize(wavelength);
    benchmark::DoNotOptimize(calc::SpectralExitance(wavelength, 5800));
  }
}
BENCHMARK(spectralExitance);

void visiblePower(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(calc::VisiblePower(5800));
  }
}
BENCHMARK(visiblePower);

void cycleWithoutRedraw(benchmark::State& state) {
  SilentPort port;
  port.position = static_cast<std::int16_t>(state.range(0));
  calc::CalculatorState calculator;
  calc::InitCalculator(calculator, port);
  for (auto _ : state) {
    calc::RecalculateArrowStep(calculator, port);
  }
}
BENCHMARK(cycleWithoutRedraw)->Arg(1000)->Arg(5800)->Arg(30000);

}  // namespace
