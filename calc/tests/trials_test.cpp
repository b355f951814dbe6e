// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/trials.h"

#include <gtest/gtest.h>

#include "calc/window_choices.h"
#include "test_support/fake_calculator_port.h"

namespace {

// A trial holds the window's texts, and Wien's and the Stefan–Boltzmann constants come out the
// same at every temperature, to the five digits shown.
TEST(Trial, ShowsTheWindowsNumbersAndTheSameConstantsAtEveryTemperature) {
  // Both ends of the range, two presets and 8765, which is no multiple of any arrow step. The
  // presets are int constants, so the braces turn them into std::int16_t: all elements of the list
  // need one type for it to be deduced.
  for (const std::int16_t temperature :
       {calc::kLowestTemperature, std::int16_t{calc::kLightBulb}, std::int16_t{calc::kSun},
        std::int16_t{8765}, calc::kHighestTemperature}) {
    test::FakeCalculator window(temperature);
    // Set before run() and equal to the separator given to TrialAt, so that the texts can be
    // compared character by character.
    window.port.separator = ",";
    window.run();
    const calc::Trial trial = calc::TrialAt(temperature, ",");
    EXPECT_EQ(trial.temperature, temperature);
    EXPECT_EQ(trial.peakWavelength, window.port.text(calc::DisplayText::PeakWavelength));
    EXPECT_EQ(trial.totalPower, window.port.text(calc::DisplayText::TotalPower));
    // A trial holds the share without its unit, so the unit is put back before comparing with the
    // window's text.
    EXPECT_EQ(trial.visibleShare + calc::kShareUnit,
              window.port.text(calc::DisplayText::VisibleShare));
    // Comparing the five-digit texts rather than the Extended values leaves room for rounding in
    // the last places.
    EXPECT_EQ(calc::TrialConstantText(trial.wienProduct, ","), "0,0028978") << temperature;
    EXPECT_EQ(calc::TrialConstantText(trial.powerOverFourthPower, ","),
              "5,6700 \u00d7 10\u207b\u2078")
        << temperature;
  }
}

TEST(Trials, AsCsvInEitherForm) {
  const std::vector<calc::Trial> trials{calc::TrialAt(5800, "."), calc::TrialAt(3040, ".")};
  EXPECT_EQ(calc::TrialsCsv(trials),
            "temperature_K,peak_wavelength_nm,total_power_MW_per_m2,visible_share_percent,"
            "wien_product_m_K,power_over_temperature4_W_per_m2_K4\n"
            "5800,500,64.16,43.9,2.897800000e-03,5.670000000e-08\n"
            "3040,953,4.84,11.4,2.897800000e-03,5.670000000e-08\n");
  // The trials were made with a point, yet commas are expected here: TrialsCsv has to write the
  // texts anew in the style's separator.
  const std::string regional = calc::TrialsCsv(trials, calc::RegionalCsv(","));
  // The newlines at both ends pin the whole line, so an extra or lacking column would fail.
  EXPECT_NE(regional.find("\n5800;500;64,16;43,9;2,897800000e-03;5,670000000e-08\n"),
            std::string::npos)
      << regional;
}

}  // namespace
