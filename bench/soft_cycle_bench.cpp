// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The cycle on the software extended arithmetic, linked into calc_bench beside the x87 one:
// this file and its calculator are compiled with the namespace calc renamed to calc_soft.

#include "bench/cycle_runner.h"

namespace {

void softCycleWithoutRedraw(benchmark::State& state) { runCycles(state); }
BENCHMARK(softCycleWithoutRedraw)->Arg(1000)->Arg(5800)->Arg(30000);

}  // namespace
