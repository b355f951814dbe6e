// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow-step cycle repeated against the test fake of the window, which only keeps what it
// is given: what a benchmark of the cycle measures is the cycle's own arithmetic and texts.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "test_support/fake_calculator_port.h"

namespace {

constexpr int kExponentialsPerCycle = 2872;  // peak, 2500 curve samples, 371 band samples

// The arrow-step cycle at the temperature state.range(0), repeated.
inline void runCycles(benchmark::State& state) {
  test::FakeCalculator calculator(static_cast<std::int16_t>(state.range(0)));
  for (auto _ : state) {
    calc::RecalculateArrowStep(calculator.state, calculator.port);
    calculator.port.calls.clear();
  }
}

}  // namespace
