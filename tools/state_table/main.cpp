// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes every state the window can show, computed by the calculator alone: for each
// temperature the spin control reaches (1000..30000 K in steps of 10), with automatic and
// with fixed scaling, after the general cycle and after the arrow-step cycle, one line
//   temperature scaling cycle | Edit1 | Edit2 | Edit3 | Label1 | Label2 | Edit4 | colour | digest
// where the colour is 0x00BBGGRR in hex and the digest is the 64-bit FNV-1a hash of the 2500
// curve points (X then Y, each a 32-bit little-endian integer). Two builds that print the same
// table show the same texts, colours and curve on screen.
//
//   state_table [FIRST LAST]   only the temperatures FIRST..LAST (kelvin)

#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "calc/calculator.h"

namespace {

constexpr std::int16_t kLowest = 1000;    // [K]
constexpr std::int16_t kHighest = 30000;  // [K]
constexpr std::int16_t kStep = 10;        // [K] the spin control's smallest step
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr int kBitsPerByte = 8;
constexpr unsigned kByteMask = 0xFF;

// Takes what a cycle shows; no events wait.
class TablePort : public calc::CalculatorPort {
 public:
  std::int16_t position = kLowest;
  bool automatic = true;
  std::array<std::string, 6> texts;
  std::uint32_t colour = 0;
  std::uint64_t digest = 0;

  std::int16_t spinPosition() override { return position; }
  bool automaticScalingChosen() override { return automatic; }
  std::string decimalSeparator() override { return "."; }
  void setOverallColor(std::uint32_t c) override { colour = c; }
  void setDisplayText(calc::DisplayText field, const std::string& text) override {
    texts[static_cast<std::size_t>(field)] = text;
  }
  void drawCurve(const calc::CurvePointTable& points) override { digest = digestOf(points); }
  void processPendingEvents() override {}

 private:
  static void hashInteger(std::uint64_t& hash, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += kBitsPerByte) {
      hash = (hash ^ ((bits >> shift) & kByteMask)) * kFnvPrime;
    }
  }
  static std::uint64_t digestOf(const calc::CurvePointTable& points) {
    std::uint64_t hash = kFnvOffset;
    for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
      hashInteger(hash, points[i].X);
      hashInteger(hash, points[i].Y);
    }
    return hash;
  }
};

void printState(const TablePort& port, const char* scaling, const char* cycle) {
  std::printf("%d %s %s", port.position, scaling, cycle);
  for (const std::string& text : port.texts) {
    std::printf(" | %s", text.c_str());
  }
  std::printf(" | %06X | %016llX\n", static_cast<unsigned>(port.colour),
              static_cast<unsigned long long>(port.digest));
}

void printScalingMode(bool automatic, int first, int last) {
  TablePort port;
  port.automatic = automatic;
  calc::CalculatorState state;
  calc::InitCalculator(state, port);
  const char* scaling = automatic ? "automatic" : "fixed";
  for (int t = first; t <= last; t += kStep) {
    port.position = static_cast<std::int16_t>(t);
    calc::Recalculate(state, port);
    printState(port, scaling, "general");
    calc::RecalculateArrowStep(state, port);
    printState(port, scaling, "arrow");
  }
}

bool parseTemperature(const char* text, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return text[used] == '\0' && value >= kLowest && value <= kHighest && value % kStep == 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int first = kLowest;
  int last = kHighest;
  if (argc != 1 && (argc != 3 || !parseTemperature(argv[1], first) ||
                    !parseTemperature(argv[2], last) || first > last)) {
    std::fprintf(stderr,
                 "usage: state_table [FIRST LAST]\n"
                 "FIRST ≤ LAST are temperatures in kelvin, multiples of 10 from 1000 to 30000\n");
    return 2;
  }
  try {
    printScalingMode(true, first, last);
    printScalingMode(false, first, last);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "state_table: %s\n", e.what());
    return 1;
  }
  return 0;
}
