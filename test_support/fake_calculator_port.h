// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window as the calculator sees it, for tests and benchmarks: a settable spin position,
// scaling mode and decimal separator; the texts, the colour and the curve it receives; every
// call in order; hooks for the redraw and the event pump.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculator.h"

namespace test {

class FakeCalculatorPort : public calc::CalculatorPort {
 public:
  std::int16_t position = 5800;  // [K]
  bool automatic = true;
  std::string separator = ".";
  // Run inside drawCurve and processPendingEvents when set.
  std::function<void(const calc::CurvePointTable&)> onDraw;
  std::function<void()> onPump;

  // "position", "colour", the text's name ("Edit1" … "Edit4"), "draw", "pump".
  std::vector<std::string> calls;
  std::array<std::string, 6> texts;  // by DisplayText
  std::uint32_t colour = 0xFFFFFF;   // 0x00BBGGRR
  calc::CurvePointTable drawn{};

  std::int16_t spinPosition() override {
    calls.emplace_back("position");
    return position;
  }
  bool automaticScalingChosen() override { return automatic; }
  std::string decimalSeparator() override { return separator; }
  void setOverallColor(std::uint32_t c) override {
    calls.emplace_back("colour");
    colour = c;
  }
  void setDisplayText(calc::DisplayText field, const std::string& text) override {
    static constexpr std::array<const char*, 6> names = {"Edit1",  "Edit2",  "Edit3",
                                                         "Label1", "Label2", "Edit4"};
    calls.emplace_back(names[index(field)]);
    texts[index(field)] = text;
  }
  void drawCurve(const calc::CurvePointTable& points) override {
    calls.emplace_back("draw");
    drawn = points;
    if (onDraw) {
      onDraw(points);
    }
  }
  void processPendingEvents() override {
    calls.emplace_back("pump");
    if (onPump) {
      onPump();
    }
  }

  const std::string& text(calc::DisplayText field) const { return texts[index(field)]; }

 private:
  static std::size_t index(calc::DisplayText field) { return static_cast<std::size_t>(field); }
};

// The calculator with the fake as its window, set up for one temperature and scaling mode.
struct FakeCalculator {
  calc::CalculatorState state;
  FakeCalculatorPort port;

  explicit FakeCalculator(std::int16_t temperature, bool automatic = true) {
    port.position = temperature;
    port.automatic = automatic;
    calc::InitCalculator(state, port);
  }
  // One general cycle at the spin position as it stands.
  FakeCalculator& run() {
    calc::Recalculate(state, port);
    return *this;
  }
  // Entry i of the last curve drawn, counted from 1.
  calc::TPoint entry(int i) const { return port.drawn[static_cast<std::size_t>(i - 1)]; }
};

// The curve of one general cycle at `temperature` in the given scaling mode.
inline calc::CurvePointTable curveAt(std::int16_t temperature, bool automatic) {
  return FakeCalculator(temperature, automatic).run().port.drawn;
}

}  // namespace test
