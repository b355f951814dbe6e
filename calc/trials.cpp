// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/trials.h"

#include <array>

#include "calc/calculator.h"
#include "calc/number_text.h"

namespace calc {

namespace {

// Works out trials by running the real calculator once per temperature against a port that has no
// window behind it. TrialPort answers the calculator's questions with fixed values and keeps the
// texts it is sent. TrialAt combines those texts with the unrounded values left in the
// calculator's state. TrialsCsv goes through TrialAt again for each line, so the table and the
// window share one calculation.
constexpr int kConstantDigits = 5;

// The calculator's port for one cycle at a temperature, keeping its texts.
class TrialPort final : public CalculatorPort {
 public:
  // The port's position is 16 bits wide, so the temperature must fit in std::int16_t;
  // kHighestTemperature, 30000, does.
  TrialPort(std::int32_t temperature, std::string_view separator)
      : temperature_(static_cast<std::int16_t>(temperature)), separator_(separator) {}

  std::int16_t spinPosition() override { return temperature_; }
  bool automaticScalingChosen() override { return true; }
  std::string decimalSeparator() override { return separator_; }
  void setOverallColor(std::uint32_t) override {}
  // The field's number is the index into texts_, so a DisplayText value of 6 or more would write
  // past the array.
  void setDisplayText(DisplayText field, const std::string& text) override {
    texts_[static_cast<std::size_t>(field)] = text;
  }
  void drawCurve(const CurvePointTable&) override {}
  void processPendingEvents() override {}

  const std::string& text(DisplayText field) const {
    return texts_[static_cast<std::size_t>(field)];
  }

 private:
  std::int16_t temperature_;
  std::string separator_;
  std::array<std::string, 6> texts_;
};

}  // namespace

Trial TrialAt(std::int32_t temperature, std::string_view separator) {
  TrialPort port(temperature, separator);
  CalculatorState state;
  // The state must be set up before Recalculate works on it; the texts and values below are read
  // only after both calls.
  InitCalculator(state, port);
  Recalculate(state, port);
  const Extended t{temperature};
  // The values follow the order of Trial's members. The power is multiplied out in Extended
  // because 5800⁴ is about 1.13e15, far beyond 32 bits; 6.416e7 W/m² over that gives 5.67e-8.
  return {temperature,
          port.text(DisplayText::PeakWavelength),
          port.text(DisplayText::TotalPower),
          WithoutShareUnit(port.text(DisplayText::VisibleShare)),
          state.PeakWavelength * t,
          Extended{state.TotalPower} / (((t * t) * t) * t)};
}

std::string TrialConstantText(Extended value, std::string_view separator) {
  return significantText(value, kConstantDigits, separator);
}

std::string TrialsCsv(const std::vector<Trial>& trials, const CsvStyle& style) {
  const char s = style.columnSeparator;
  // The first piece is a std::string because adding a char to a plain literal would move a pointer
  // instead of joining text.
  std::string text = std::string("temperature_K") + s + "peak_wavelength_nm" + s +
                     "total_power_MW_per_m2" + s + "visible_share_percent" + s +
                     "wien_product_m_K" + s + "power_over_temperature4_W_per_m2_K4\n";
  for (const Trial& trial : trials) {
    // Only the temperature of the given trial is used: its texts already carry the separator it
    // was made with, which may differ from this style's.
    const Trial shown = TrialAt(trial.temperature, style.decimalSeparator);
    text += decText(trial.temperature) + s + shown.peakWavelength + s + shown.totalPower + s +
            shown.visibleShare + s + CsvNumber(shown.wienProduct, style) + s +
            CsvNumber(shown.powerOverFourthPower, style) + '\n';
  }
  return text;
}

}  // namespace calc
