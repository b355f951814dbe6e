// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "calc/extended.h"
#include "test_support/case_name.h"

namespace {

// Floating-point flags are sticky, so each test that reads them clears this mask before the call
// it watches. Underflow and inexact are not in the mask: the first is ordinary for the tiny
// results here and the second for nearly every rounding.
constexpr int kFaults = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

TEST(ExitanceConstants, PlanckTimesLightIsOneUnitAboveTheNearest) {
  // Exact equality is meant: nextafter towards 1 gives the very next long double above the nearest
  // one to 1.9878e-25, so a change in the last bit of the constant fails here.
  EXPECT_EQ(calc::kPlanckTimesLight, std::nextafter(1.9878e-25L, 1.0L));
}

// Reference values: Planck's law evaluated in 60-digit decimal arithmetic with the same
// binary constants and wavelengths.
struct ExitanceCase {
  const char* why;
  long double wavelength;    // [m]
  std::int32_t temperature;  // [K]
  long double expected;      // [W·m⁻³]
};

class SpectralExitance : public testing::TestWithParam<ExitanceCase> {};

TEST_P(SpectralExitance, AgreesWithHighPrecisionReference) {
  const ExitanceCase& c = GetParam();
  std::feclearexcept(kFaults);
  const long double m = calc::SpectralExitance(c.wavelength, c.temperature);
  EXPECT_EQ(std::fetestexcept(kFaults), 0) << c.why;
  // The division is done in long double and only the ratio is narrowed. The case of 1.87e-601
  // would become zero as a double, and the ratio would be lost.
  EXPECT_NEAR(static_cast<double>(m / c.expected), 1.0, 1e-14) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectralExitance,
    testing::Values(
        ExitanceCase{"sun near its maximum", 5e-7L, 5800, 8.426648418699109e13L},
        ExitanceCase{"violet end of the band, coldest", 3.8e-7L, 1000, 1.657547824458879L},
        ExitanceCase{"red end of the band, coldest", 7.5e-7L, 1000, 7.261404698570644e6L},
        ExitanceCase{"infrared, light bulb", 1e-6L, 2500, 1.185335840647776e12L},
        ExitanceCase{"tiniest value of the sweep stays positive, no fault", 1e-8L, 1000,
                     1.873553504272113e-601L}),
    caseName<ExitanceCase>);

TEST(SpectralExitance, OverflowsOnlyFarOutsideTheRange) {
  // hc/(λkT) above 16384·ln 2 leaves the extended range.
  std::feclearexcept(kFaults);
  // With k near 1.38e-23 the exponent is about 1.99e-25 / (1e-9 · 1.38e-23 · 100), or 144,000, far
  // above the limit of about 11,357. Only the flag matters, so the result is dropped.
  calc::SpectralExitance(1e-9L, 100);
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
}

struct VisibleCase {
  const char* why;
  std::int32_t temperature;  // [K]
  double expected;           // [W/m²] 371-sample sum in 60-digit arithmetic
};

class VisiblePower : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisiblePower, SumsAll371SamplesFrom380To750nm) {
  const VisibleCase& c = GetParam();
  // Both ends count: 380 to 750 nm in steps of 1 nm makes 371 samples.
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
  EXPECT_EQ(calc::extendedExp(0.0L), 1.0L);
  EXPECT_NEAR(static_cast<double>(calc::extendedExp(1.0L) / 2.718281828459045235360287L), 1.0,
              1e-18);
  // e^1440 is about 10^625, beyond a double, so the factors are multiplied first and only their
  // product, close to 1, is narrowed.
  EXPECT_NEAR(static_cast<double>(calc::extendedExp(-1440.0L) * calc::extendedExp(1440.0L)), 1.0,
              1e-15);
}

TEST(ExtendedExp, OverflowRaisesTheFlag) {
  std::feclearexcept(kFaults);
  // 16384·ln 2 is about 11356.52, so 11357 is just past the last argument with a finite result.
  EXPECT_EQ(calc::extendedExp(11357.0L), HUGE_VALL);
  EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
}

TEST(ExtendedLn, NaturalLogarithm) {
  EXPECT_NEAR(static_cast<double>(calc::extendedLn(1000.0L) / 6.907755278982137052539L), 1.0,
              1e-18);
  EXPECT_EQ(calc::extendedLn(1.0L), 0.0L);
}

}  // namespace
