// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The console table of a benchmark run, then each measurement's time as a multiple of one
// yardstick measured in the same run: the medians where the run was repeated, else the
// single results.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // `yardstick` is the function name of the measurement the others are divided by.
  explicit RatioReporter(std::string yardstick) : yardstick_(std::move(yardstick)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      record(run);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const TimesByName& times = chosen();
    const auto yardstick = std::find_if(times.begin(), times.end(), [this](const auto& entry) {
      return entry.second.function == yardstick_;
    });
    if (yardstick == times.end()) {
      return;
    }
    std::cout << "\nratio to " << yardstick_ << " (real time, cpu time):\n";
    for (const auto& [name, measured] : times) {
      if (measured.function != yardstick_) {
        std::cout << "  " << name << ": " << measured.real / yardstick->second.real << ", "
                  << measured.cpu / yardstick->second.cpu << '\n';
      }
    }
  }

 private:
  struct Times {
    std::string function;
    double real = 0.0;  // in the run's own unit
    double cpu = 0.0;
  };
  using TimesByName = std::map<std::string, Times>;

  void record(const Run& run) {
    if (run.error_occurred) {
      return;
    }
    const Times times{run.run_name.function_name, run.GetAdjustedRealTime(),
                      run.GetAdjustedCPUTime()};
    if (run.run_type == Run::RT_Iteration) {
      single_[run.run_name.str()] = times;
    } else if (run.aggregate_name == "median") {
      median_[run.run_name.str()] = times;
    }
  }

  const TimesByName& chosen() const { return median_.empty() ? single_ : median_; }

  std::string yardstick_;
  TimesByName single_;
  TimesByName median_;
};

// Runs the benchmarks the command line selects and reports them with their ratios to
// `yardstick`; 1 on an unknown argument.
inline int runWithRatios(int argc, char* argv[], const std::string& yardstick) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter(yardstick);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
