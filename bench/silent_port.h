// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that does nothing: what a benchmark of the cycle measures is the cycle's own
// arithmetic and texts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "calc/calculator.h"

namespace {

constexpr int kExponentialsPerCycle = 2872;  // peak, 2500 curve samples, 371 band samples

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

// The arrow-step cycle at the temperature state.range(0), repeated.
inline void runCycles(benchmark::State& state) {
  SilentPort port;
  port.position = static_cast<std::int16_t>(state.range(0));
  calc::CalculatorState calculator;
  calc::InitCalculator(calculator, port);
  for (auto _ : state) {
    calc::RecalculateArrowStep(calculator, port);
  }
}

}  // namespace
