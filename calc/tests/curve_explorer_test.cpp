// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard's cursor reads off the curve and what the logarithmic view places.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/curve_cursor.h"
#include "calc/curve_sound.h"
#include "calc/number_text.h"
#include "calc/plot_geometry.h"
#include "calc/window_choices.h"
#include "test_support/case_name.h"
#include "test_support/fake_calculator_port.h"

namespace {

// Planck's law in long double with the law's constants: an independent computation [W·m⁻³].
long double planck(long double wavelength, std::int32_t temperature) {
  // These must stay equal to the calculator's own constants. They are rounded to a few digits, and
  // more precise values would break the comparison to 1e-12 further down.
  constexpr long double kC1 = 3.746914e-16L;
  constexpr long double kHc = 1.9878e-25L;
  constexpr long double kBoltzmann = 1.3806e-23L;
  // expm1 keeps the digits that exp(x) − 1 loses for a small exponent, such as 0.096 at 5000 nm
  // and 30000 K.
  return kC1 / std::pow(wavelength, 5.0L) /
         std::expm1(kHc / (wavelength * kBoltzmann * temperature));
}

// With automatic scaling `topDecade` is the power of ten that just holds the curve's maximum: 3702
// needs 4, 0.00015 needs -3. With fixed scaling it stays 0 at every temperature, so a hot curve
// rises above the top.
struct LogCase {
  std::int16_t temperature;
  bool automatic;
  std::int32_t topDecade;  // worked out by hand from the curve's maximum on the linear axis
};

class LogView : public testing::TestWithParam<LogCase> {};

// Each sample's row is 72 pixels per decade above the baseline, counted from six decades below
// the top; the columns are the linear view's. Rows whose exact height lies within a millionth of
// a pixel of a rounding boundary are left out (the two computations may round them apart).
TEST_P(LogView, RowsAreTheLogarithmOfTheExitance) {
  const LogCase& c = GetParam();
  test::FakeCalculator window(c.temperature, c.automatic);
  // The axis is derived from the state, so the cycle has to run first.
  window.run();
  const calc::LogAxis axis = calc::LogAxisOf(window.state);
  EXPECT_EQ(axis.topDecade, c.topDecade);
  // The reference scale is passed in both modes. What automatic scaling changes on this view is
  // the top decade, not the scale.
  const calc::CurvePointTable points = calc::PlaceCurveOnLogAxis(
      calc::ExitancesOfCurve(c.temperature), window.state.ReferenceScale, axis);
  const std::vector<calc::ExitanceSample> samples = calc::ExitanceSamples(c.temperature);
  int compared = 0;
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    EXPECT_EQ(points[i].X, window.port.drawn[i].X) << i;
    const long double wavelength = (10.0L + 2.0L * static_cast<long double>(i)) * 1e-9L;
    // Converts the exitance to units of the linear axis, where 432 pixels stand for 1.
    const long double value = planck(wavelength, c.temperature) *
                              static_cast<long double>(window.state.ReferenceScale) / 432.0L;
    // Six decades of 72 pixels fill the same 432 pixels as the linear view. With the top decade at
    // 0, a value of 1 gives 432 and row 18, 0.001 gives 216, and anything under 10⁻⁶ is held on
    // the baseline.
    const long double height = std::max(0.0L, 72.0L * (std::log10(value) - (c.topDecade - 6)));
    const long double fraction = height - std::floor(height);
    if (std::fabs(fraction - 0.5L) < 1e-6L) {
      continue;
    }
    EXPECT_EQ(points[i].Y, calc::kBaselineRow - static_cast<std::int32_t>(std::lround(height)))
        << c.temperature << " K, " << static_cast<double>(wavelength) << " m";
    ++compared;
  }
  // Guards against the skip above leaving out so many rows that the test proves little.
  EXPECT_GT(compared, 2400);
  EXPECT_EQ(points[calc::kCurveSampleCount].X, 0);  // past the samples, untouched
}

// 5800 K: the reference curve, its maximum 1 on the axis; 1000 K: 1.5 × 10⁻⁴; 30000 K: 3.7 × 10³.
INSTANTIATE_TEST_SUITE_P(AtPresetsAndEnds, LogView,
                         testing::Values(LogCase{calc::kSun, true, 0},
                                         LogCase{calc::kSun, false, 0},
                                         LogCase{calc::kLowestTemperature, true, -3},
                                         LogCase{calc::kLowestTemperature, false, 0},
                                         LogCase{calc::kHighestTemperature, true, 4},
                                         LogCase{calc::kHighestTemperature, false, 0},
                                         LogCase{calc::kProxima, true, -1},
                                         LogCase{calc::kRegulus, true, 2}));

// The middle label lies three decades below the top one: 10⁴ goes with 10, 10⁻³ with 10⁻⁶. Powers
// near 1 are written out, the others as a product with a raised exponent.
TEST(LogView, AxisTextsArePowersOfTen) {
  const calc::LogAxisTexts sun = calc::LogAxisTextsOf({0}, ".");
  EXPECT_EQ(sun.top, "1");
  EXPECT_EQ(sun.middle, "0.001");
  const calc::LogAxisTexts hot = calc::LogAxisTextsOf({4}, ",");
  EXPECT_EQ(hot.top, "1 × 10⁴");
  EXPECT_EQ(hot.middle, "10");
  EXPECT_EQ(calc::LogAxisTextsOf({-3}, ",").middle, "1 × 10⁻⁶");
}

// The cursor's readout at a whole wavelength is the law's value there, and at a column that
// shows a whole wavelength exactly, the pointer's readout.
TEST(CurveCursor, ReadsTheLawAtItsWavelength) {
  for (const std::int32_t temperature : {std::int32_t{calc::kLowestTemperature}, calc::kSun,
                                         std::int32_t{calc::kHighestTemperature}}) {
    for (const std::int32_t nm : {200, 380, 500, 2898, 5000}) {
      const calc::Readout readout = calc::ReadoutAtWavelength(nm, temperature);
      EXPECT_EQ(readout.wavelengthNm, nm);
      // The second factor turns watts per cubic metre into watts per square metre and nanometre,
      // the readout's unit.
      const long double exact = planck(nm * 1e-9L, temperature) * 1e-9L;
      EXPECT_NEAR(static_cast<double>(readout.exitancePerNm) / static_cast<double>(exact), 1.0,
                  1e-12)
          << nm << " nm at " << temperature << " K";
    }
  }
  const calc::Readout at500 = calc::ReadoutAtWavelength(500, calc::kSun);
  // Column 225 is exactly 500 nm, so pointer and cursor must show the same text. It lies right of
  // the first sample, so the optional holds a value.
  const calc::Readout column = *calc::ReadoutAtColumn(225, calc::kSun);
  EXPECT_EQ(calc::significantText(at500.exitancePerNm, 3, "."),
            calc::significantText(column.exitancePerNm, 3, "."));
  EXPECT_EQ(calc::significantText(at500.percentOfMaximum, 3, "."), "100");
  EXPECT_EQ(calc::significantText(at500.exitancePerNm, 3, "."), "8.43 × 10⁴");
}

// 5000 nm would be column 2250, one past the last, and is held at 2249. The peaks, 499.6 and
// 2897.8 nm, are rounded to whole nanometres.
TEST(CurveCursor, ColumnOfAWavelength) {
  EXPECT_EQ(calc::ColumnAtWavelengthNm(10), 4);  // 4.5, ties to even
  EXPECT_EQ(calc::ColumnAtWavelengthNm(500), 225);
  EXPECT_EQ(calc::ColumnAtWavelengthNm(4998), 2249);
  EXPECT_EQ(calc::ColumnAtWavelengthNm(5000), 2249);
  EXPECT_EQ(calc::PeakWavelengthNmAt(calc::kSun), 500);
  EXPECT_EQ(calc::PeakWavelengthNmAt(calc::kLowestTemperature), 2898);
}

using calc::Landmark;
using calc::LandmarkPlace;

// The place of the maximum depends on the temperature: at 1000 K it moves behind the visible
// range. At equal wavelengths the visible range's start comes before the band's, and without a
// band its two landmarks are missing.
TEST(CurveCursor, LandmarksInOrderOfWavelength) {
  EXPECT_EQ(
      calc::CurveLandmarks(calc::kSun, std::nullopt),
      (std::vector<LandmarkPlace>{
          {Landmark::VisibleStart, 380}, {Landmark::Maximum, 500}, {Landmark::VisibleEnd, 750}}));
  EXPECT_EQ(calc::CurveLandmarks(calc::kLowestTemperature, calc::Band{380, 3000}),
            (std::vector<LandmarkPlace>{{Landmark::VisibleStart, 380},
                                        {Landmark::BandStart, 380},
                                        {Landmark::VisibleEnd, 750},
                                        {Landmark::Maximum, 2898},
                                        {Landmark::BandEnd, 3000}}));
}

struct MoveCase {
  const char* why;
  std::int32_t from;
  std::int32_t to;
  std::vector<LandmarkPlace> reached;
};

class LandmarksReached : public testing::TestWithParam<MoveCase> {};

// The start of a move does not count and its end does, so a landmark is reported on arrival and
// not again on leaving. The band starts on the maximum at 500 nm, so landing there reports two
// landmarks. Going from 800 to 590 gives 750 before 600.
TEST_P(LandmarksReached, AreThosePassedOrLandedOnInTheMovesOrder) {
  const std::vector<LandmarkPlace> landmarks =
      calc::CurveLandmarks(calc::kSun, calc::Band{500, 600});
  EXPECT_EQ(calc::LandmarksReached(landmarks, GetParam().from, GetParam().to), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, LandmarksReached,
    testing::Values(MoveCase{"landing on the maximum",
                             499,
                             500,
                             {{Landmark::Maximum, 500}, {Landmark::BandStart, 500}}},
                    MoveCase{"leaving it", 500, 501, {}}, MoveCase{"none between", 381, 499, {}},
                    MoveCase{"passing several",
                             300,
                             700,
                             {{Landmark::VisibleStart, 380},
                              {Landmark::Maximum, 500},
                              {Landmark::BandStart, 500},
                              {Landmark::BandEnd, 600}}},
                    MoveCase{"backwards, in the move's order",
                             800,
                             590,
                             {{Landmark::VisibleEnd, 750}, {Landmark::BandEnd, 600}}}),
    caseName<MoveCase>);

// The search is strict: from 380 the next one is 500, not 380 itself, and past the last there is
// none. Moves stop at the ends of the range: 15 − 10 and 4950 + 100 give the shortest and the
// longest wavelength.
TEST(CurveCursor, NextLandmarkAndMovesWithinTheRange) {
  const std::vector<LandmarkPlace> landmarks = calc::CurveLandmarks(calc::kSun, std::nullopt);
  EXPECT_EQ(calc::NextLandmarkNm(landmarks, 10, true), 380);
  EXPECT_EQ(calc::NextLandmarkNm(landmarks, 380, true), 500);
  EXPECT_EQ(calc::NextLandmarkNm(landmarks, 600, false), 500);
  EXPECT_EQ(calc::NextLandmarkNm(landmarks, 750, true), std::nullopt);
  EXPECT_EQ(calc::CursorMovedNm(15, -10), calc::kBandShortestNm);
  EXPECT_EQ(calc::CursorMovedNm(4950, 100), calc::kBandLongestNm);
  EXPECT_EQ(calc::CursorMovedNm(500, -100), 400);
}

// The cursor's tone at a height has the pitch of that height in the sweep: counted by its
// rising zero crossings.
TEST(CursorTone, SoundsThePitchOfTheHeight) {
  for (const double height : {0.0, 0.5, 1.0}) {
    const double pitch = calc::PitchOfHeight(height);
    const std::vector<std::int16_t> tone = calc::CursorTone(pitch);
    ASSERT_EQ(tone.size(), static_cast<std::size_t>(calc::kCursorToneSeconds * calc::kSoundRate));
    int crossings = 0;
    for (std::size_t i = 1; i < tone.size(); ++i) {
      // A step from below zero to zero or above happens once per period, so the count divided by
      // the duration is the pitch. The tolerance of 1.5 allows for an incomplete period at either
      // end.
      crossings += tone[i - 1] < 0 && tone[i] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(crossings, pitch * calc::kCursorToneSeconds, 1.5) << height;
  }
  // Full height is four times the lowest pitch, two octaves above it.
  EXPECT_DOUBLE_EQ(calc::PitchOfHeight(1.0), 4 * calc::kLowestPitch);
}

}  // namespace
