// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the calculator against its irreducible work, the 2872 exponentials of a cycle.
//   build/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>

#include "calc/calculator.h"
#include "calc/exitance.h"
#include "test_support/fake_calculator_port.h"

namespace {

constexpr int kExponentialsPerCycle = 2872;  // peak, 2500 curve samples, 371 band samples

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
  long double wavelength = 5e-7L;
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

// The cycle's own arithmetic and texts: the fake window only keeps what it is given.
void cycleWithoutRedraw(benchmark::State& state) {
  test::FakeCalculator calculator(static_cast<std::int16_t>(state.range(0)));
  for (auto _ : state) {
    calc::RecalculateArrowStep(calculator.state, calculator.port);
    calculator.port.calls.clear();
  }
}
BENCHMARK(cycleWithoutRedraw)->Arg(1000)->Arg(5800)->Arg(30000);

}  // namespace
