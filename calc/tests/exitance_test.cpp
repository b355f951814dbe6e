// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

#include <gtest/gtest.h>

#include "calc/extended.h"
#include "test_support/case_name.h"

namespace {

using calc::Extended;

Extended decimal(const char* text) { return Extended::fromDecimal(text); }

TEST(ExitanceConstants, PlanckTimesLightIsOneUnitAboveTheNearest) {
  // The nearest value lies in [2⁻⁸³, 2⁻⁸²): one unit in its last place is 2⁻¹⁴⁶.
  EXPECT_TRUE(calc::kPlanckTimesLight - decimal("1.9878e-25") ==
              calc::scaleByPowerOfTwo(Extended{1}, Extended{-146}));
}

// Reference values: Planck's law evaluated in 60-digit decimal arithmetic with the same
// binary constants and wavelengths.
struct ExitanceCase {
  const char* why;
  const char* wavelength;    // [m]
  std::int32_t temperature;  // [K]
  const char* expected;      // [W·m⁻³]
};

class SpectralExitance : public testing::TestWithParam<ExitanceCase> {};

TEST_P(SpectralExitance, AgreesWithHighPrecisionReference) {
  const ExitanceCase& c = GetParam();
  calc::clearFaultFlags();
  const Extended m = calc::SpectralExitance(decimal(c.wavelength), c.temperature);
  EXPECT_EQ(calc::raisedFaultFlags(), 0u) << c.why;
  EXPECT_NEAR(static_cast<double>(m / decimal(c.expected)), 1.0, 1e-14) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectralExitance,
    testing::Values(
        ExitanceCase{"sun near its maximum", "5e-7", 5800, "8.426648418699109e13"},
        ExitanceCase{"violet end of the band, coldest", "3.8e-7", 1000, "1.657547824458879"},
        ExitanceCase{"red end of the band, coldest", "7.5e-7", 1000, "7.261404698570644e6"},
        ExitanceCase{"infrared, light bulb", "1e-6", 2500, "1.185335840647776e12"},
        ExitanceCase{"tiniest value of the sweep stays positive, no fault", "1e-8", 1000,
                     "1.873553504272113e-601"}),
    caseName<ExitanceCase>);

TEST(SpectralExitance, OverflowsOnlyFarOutsideTheRange) {
  // hc/(λkT) above 16384·ln 2 leaves the extended range.
  calc::clearFaultFlags();
  calc::SpectralExitance(decimal("1e-9"), 100);
  EXPECT_EQ(calc::raisedFaultFlags(), calc::kOverflowFault);
}

struct VisibleCase {
  const char* why;
  std::int32_t temperature;  // [K]
  double expected;           // [W/m²] 371-sample sum in 60-digit arithmetic
};

class VisiblePower : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisiblePower, SumsAll371SamplesFrom380To750nm) {
  const VisibleCase& c = GetParam();
  EXPECT_NEAR(calc::VisiblePower(c.temperature) / c.expected, 1.0, 1e-13) << c.temperature;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisiblePower,
    testing::Values(VisibleCase{"coldest: the last sample alone is 2 percent of the sum", 1000,
                                0.3365193978283177},
                    VisibleCase{"light bulb", 2500, 1.073903167851181e5},
                    VisibleCase{"red dwarf", 3040, 5.542981629692602e5},
                    VisibleCase{"sun", 5800, 2.818997383062207e7},
                    VisibleCase{"hot star", 13000, 4.592927389308245e8},
                    VisibleCase{"hottest", 30000, 2.396509696748425e9}),
    caseName<VisibleCase>);

TEST(ExtendedExp, ExactAtZeroAndAccurate) {
  EXPECT_TRUE(calc::extendedExp(Extended{0}) == Extended{1});
  EXPECT_NEAR(
      static_cast<double>(calc::extendedExp(Extended{1}) / decimal("2.718281828459045235360287")),
      1.0, 1e-18);
  EXPECT_NEAR(
      static_cast<double>(calc::extendedExp(Extended{-1440}) * calc::extendedExp(Extended{1440})),
      1.0, 1e-15);
}

TEST(ExtendedExp, OverflowRaisesTheFlag) {
  calc::clearFaultFlags();
  const Extended e = calc::extendedExp(Extended{11357});
  EXPECT_TRUE(calc::isInfinite(e) && !calc::signBit(e));
  EXPECT_EQ(calc::raisedFaultFlags(), calc::kOverflowFault);
}

TEST(ExtendedLn, NaturalLogarithm) {
  EXPECT_NEAR(
      static_cast<double>(calc::extendedLn(Extended{1000}) / decimal("6.907755278982137052539")),
      1.0, 1e-18);
  EXPECT_TRUE(calc::extendedLn(Extended{1}) == Extended{0});
}

}  // namespace
