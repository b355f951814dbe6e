// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "calc/calculator.h"
#include "calc/exitance.h"
#include "calc/window_choices.h"
#include "test_support/case_name.h"
#include "test_support/fake_calculator_port.h"

namespace {

// The visible band as a band gives the window's visible share, digit for digit, at every
// preset and at the range's ends, in either decimal separator.
TEST(Band, FromTheVisibleBandIsTheVisibleShare) {
  // The casts give the list one element type, which the loop needs to deduce it.
  for (const std::int16_t temperature :
       {std::int16_t{calc::kSun}, std::int16_t{calc::kProxima}, std::int16_t{calc::kRegulus},
        std::int16_t{calc::kLightBulb}, calc::kLowestTemperature, calc::kHighestTemperature}) {
    for (const char* separator : {".", ","}) {
      // A fresh window for each pair keeps earlier text out of the comparison; the separator is
      // set before run() so that it is in place when the window writes.
      test::FakeCalculator window(temperature);
      window.port.separator = separator;
      window.run();
      const calc::BandValues band = calc::BandValuesAt(temperature, {380, 750}, separator);
      // shareText carries no unit, so the unit is appended to match the displayed text.
      EXPECT_EQ(band.shareText + calc::kShareUnit,
                window.port.text(calc::DisplayText::VisibleShare))
          << temperature << " K";
      // Compared without a tolerance: both routes must arrive at the very same value.
      EXPECT_EQ(band.powerWPerM2, calc::VisiblePower(temperature)) << temperature << " K";
    }
  }
}

// Planck's law summed in double precision over the same samples, with the same constants.
double planckSum(std::int32_t temperature, int fromNm, int toNm) {
  constexpr double kC1 = 3.746914e-16;       // [W·m²]
  constexpr double kHc = 1.9878e-25;         // [J·m]
  constexpr double kBoltzmann = 1.3806e-23;  // [J/K]
  double sum = 0;
  // Both ends count, so 500 to 501 adds two samples, each standing for a width of 1 nm (the
  // closing factor 1e-9).
  for (int nm = fromNm; nm <= toNm; ++nm) {
    const double wavelength = nm * 1e-9;
    // At 10 nm and 1000 K the exponent is about 1440, beyond a double's range: expm1 gives
    // infinity and the sample adds 0, which is harmless to the sum.
    sum += kC1 / std::pow(wavelength, 5) /
           std::expm1(kHc / (wavelength * kBoltzmann * temperature)) * 1e-9;
  }
  return sum;
}

struct PowerCase {
  const char* why;
  std::int32_t temperature;
  calc::Band band;
};

// Shares its name with the function under test, so the test body must write calc::BandPower to
// reach the function.
class BandPower : public testing::TestWithParam<PowerCase> {};

TEST_P(BandPower, IsPlancksLawSummedNanometreByNanometre) {
  const PowerCase& c = GetParam();
  const double power = calc::BandPower(c.temperature, c.band.fromNm, c.band.toNm);
  // The tolerance is relative, one part in 10⁹, because the powers differ by orders of magnitude
  // between the cases.
  EXPECT_NEAR(power, planckSum(c.temperature, c.band.fromNm, c.band.toNm), power * 1e-9);
}

// The 500 to 501 case is the most sensitive to the treatment of the ends: dropping either sample
// would roughly halve its power. The last argument names each test from its case, and no two names
// may coincide.
INSTANTIATE_TEST_SUITE_P(Bands, BandPower,
                         testing::Values(PowerCase{"ultraviolet of a hot star", 30000, {10, 380}},
                                         PowerCase{"infrared of a light bulb", 2500, {750, 5000}},
                                         PowerCase{"one nanometre apart", 5800, {500, 501}},
                                         PowerCase{"the whole plot", 1000, {10, 5000}}),
                         caseName<PowerCase>);

// Nearly all the Sun's power lies between 10 nm and 5000 nm: 63.74 of 64.16 MW/m² (Planck's
// law summed in double precision, over the Stefan–Boltzmann law with its constant as laid down).
TEST(Band, OverThePlotHoldsNearlyAllThePower) {
  // 63.74 / 64.16 is about 0.9935, hence 99.3 percent, written with the comma passed in.
  const calc::BandValues band = calc::BandValuesAt(5800, {10, 5000}, ",");
  EXPECT_EQ(band.shareText, "99,3");
}

// An empty `band` means that the text must be refused.
struct ReadCase {
  const char* why;
  const char* text;
  std::optional<calc::Band> band;
};

class ReadBand : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadBand, TakesWholeNanometresWithinThePlot) {
  // Comparing the optionals covers both outcomes: a refusal equals only std::nullopt, and an
  // accepted band must match at both ends.
  EXPECT_EQ(calc::ReadBand(GetParam().text), GetParam().band);
}

// 9 and 5001 lie just outside the accepted 10 to 5000, and 500:500 shows that the first end must
// be strictly below the second. Leading zeros don't switch to octal: 0380 is 380.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadBand,
    testing::Values(ReadCase{"visible", "380:750", calc::Band{380, 750}},
                    ReadCase{"widest", "10:5000", calc::Band{10, 5000}},
                    ReadCase{"narrowest", "500:501", calc::Band{500, 501}},
                    ReadCase{"leading zeros", "0380:0750", calc::Band{380, 750}},
                    ReadCase{"below the plot", "9:750", std::nullopt},
                    ReadCase{"beyond the plot", "380:5001", std::nullopt},
                    ReadCase{"reversed", "750:380", std::nullopt},
                    ReadCase{"empty band", "500:500", std::nullopt},
                    ReadCase{"other separator", "380-750", std::nullopt},
                    ReadCase{"one end", "380:", std::nullopt},
                    ReadCase{"sign", "+380:750", std::nullopt},
                    ReadCase{"decimals", "380.5:750", std::nullopt},
                    ReadCase{"blank", " 380:750", std::nullopt},
                    ReadCase{"two colons", "380:500:750", std::nullopt},
                    ReadCase{"beyond 32 bits", "99999999999:5000", std::nullopt}),
    caseName<ReadCase>);

}  // namespace
