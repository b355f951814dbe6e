// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the calculator against its irreducible work, the 2872 exponentials of a cycle, and,
// in an x87 build, of the cycle on the portable extended arithmetic (softCycleWithoutRedraw)
// against both; the ratios to the exponentials follow the table.
//   build/bench/calc_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/cycle_runner.h"
#include "bench/ratio_reporter.h"
#include "calc/exitance.h"

namespace {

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

void cycleWithoutRedraw(benchmark::State& state) { runCycles(state); }
BENCHMARK(cycleWithoutRedraw)->Arg(1000)->Arg(5800)->Arg(30000);

}  // namespace

int main(int argc, char* argv[]) { return bench::runWithRatios(argc, argv, "plainExponentials"); }
