// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "test_support/case_name.h"
#include "test_support/fake_calculator_port.h"

namespace {

using calc::DisplayText;

// The calculator with a recording window, set up for one temperature and scaling mode.
using Calculator = test::FakeCalculator;

// One row of the table. The order of `expected` is the order of `port.texts`, so the visible share
// comes last, after the two axis labels, and a new row must keep it that way. The comparison is
// exact, down to the filled zeros in "1619.00" and the space in "0.0 %".
struct TextCase {
  const char* why;
  std::int16_t temperature;  // [K]
  bool automatic;
  std::array<const char*, 6> expected;  // Edit1, Edit2, Edit3, Label1, Label2, Edit4
};

class DisplayTexts : public testing::TestWithParam<TextCase> {};

TEST_P(DisplayTexts, AreExactlyTheseTexts) {
  const TextCase& c = GetParam();
  Calculator calculator(c.temperature, c.automatic);
  calculator.run();
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(calculator.port.texts[i], c.expected[i]) << c.why << ", text " << i;
  }
}

// Edit2 from 2 897 800 ÷ T, Edit3 from 5.67e-8·T⁴, the labels from (T ÷ 5800)⁵: all
// worked out in exact decimal arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayTexts,
    testing::Values(
        TextCase{"coldest, tiny labels",
                 1000,
                 true,
                 {"1000", "2898", "0.06", "0.00015", "0.00008", "0.0 %"}},
        TextCase{"light bulb", 2500, true, {"2500", "1159", "2.21", "0.01488", "0.00744", "4.8 %"}},
        TextCase{"red dwarf", 3040, true, {"3040", "953", "4.84", "0.03956", "0.01978", "11.4 %"}},
        TextCase{"sun: label quotient a hair below 1",
                 5800,
                 true,
                 {"5800", "500", "64.16", "1.00000", "0.50000", "43.9 %"}},
        TextCase{"four-digit power with filled zeros",
                 13000,
                 true,
                 {"13000", "223", "1619.00", "56.56880", "28.28440", "28.4 %"}},
        TextCase{"hottest: scientific power, four-digit labels",
                 30000,
                 true,
                 {"30000", "97", "4.593E04", "3702.25000", "1851.13000", "5.2 %"}},
        TextCase{"fixed scaling: labels 1 and 0.5",
                 1000,
                 false,
                 {"1000", "2898", "0.06", "1.00000", "0.50000", "0.0 %"}},
        TextCase{"fixed scaling, hottest",
                 30000,
                 false,
                 {"30000", "97", "4.593E04", "1.00000", "0.50000", "5.2 %"}},
        TextCase{"2.5 x 5800 K: top label at a half-way point shows the lower text",
                 14500,
                 true,
                 {"14500", "200", "2506.00", "97.65620", "48.82810", "23.9 %"}},
        TextCase{"0.5 x 5800 K: middle label at a half-way point shows the lower text",
                 2900,
                 true,
                 {"2900", "999", "4.01", "0.03125", "0.01562", "9.5 %"}},
        TextCase{"1.5 x 5800 K: middle label at a half-way point shows the lower text",
                 8700,
                 true,
                 {"8700", "333", "324.80", "7.59375", "3.79687", "43.7 %"}},
        TextCase{"power just under 10000 MW/m² keeps the fixed form",
                 20490,
                 true,
                 {"20490", "141", "9994.00", "550.26200", "275.13100", "12.4 %"}},
        TextCase{"power from 10000 MW/m² takes the scientific form",
                 20500,
                 true,
                 {"20500", "141", "1.001E04", "551.60600", "275.80300", "12.4 %"}}),
    caseName<TextCase>);

// The separator is set on the port after construction and before the cycle, so the cycle has to
// pick it up when it writes. The temperature is a whole number and stays the same, while the
// power, both labels and the share change their point to a comma, also inside the scientific form.
TEST(DisplayTexts, CommaSeparatorInEveryTextWithDecimals) {
  Calculator calculator(30000);
  calculator.port.separator = ",";
  calculator.run();
  EXPECT_EQ(calculator.port.text(DisplayText::Temperature), "30000");
  EXPECT_EQ(calculator.port.text(DisplayText::TotalPower), "4,593E04");
  EXPECT_EQ(calculator.port.text(DisplayText::TopAxisValue), "3702,25000");
  EXPECT_EQ(calculator.port.text(DisplayText::MiddleAxisValue), "1851,13000");
  EXPECT_EQ(calculator.port.text(DisplayText::VisibleShare), "5,2 %");
}

TEST(OverallColor, SetOnThePort) { EXPECT_EQ(Calculator(5800).run().port.colour, 0x00EAF3FFu); }

TEST(Curve, SunEntriesWithAutomaticScaling) {
  const Calculator calculator = Calculator(5800).run();
  // Entries are counted from 1, and entry i stands for 8 + 2·i nm. Its column is 0.45 pixel per
  // nanometre: entry 246 is 500 nm and lands on 225, entry 2500 is 5008 nm, 2253.6, and lands on
  // 2254. Rows grow downwards from the baseline at 450.
  const std::vector<std::pair<int, calc::TPoint>> expected = {
      {1, {4, 450}},    {96, {90, 426}},   {196, {180, 71}},  {241, {220, 18}},
      {246, {225, 18}}, {496, {450, 275}}, {996, {900, 426}}, {2500, {2254, 449}}};
  for (const auto& [i, point] : expected) {
    EXPECT_EQ(calculator.entry(i), point) << "entry " << i;
  }
  // The maximum lies at 499.6 nm and the curve is so flat there that the samples from 490 to 510
  // nm all round to the same row, 18, which is 432 pixels above the baseline.
  for (int i = 241; i <= 251; ++i) {
    EXPECT_EQ(calculator.entry(i).Y, 18) << "entry " << i;
  }
}

// Samples lie 0.9 pixel apart from 4.5, so each tenth one falls on a half pixel in exact
// arithmetic. Entries 1, 11, 21 and 51 (4.5, 13.5, 22.5, 49.5) go to the even column. Entries 31
// and 41 (31.5 and 40.5) would go to 32 and 40 by that rule, but 31 and 41 are expected, because
// the summed wavelength is slightly off the tie there. Computing the wavelength directly from the
// index could change these columns.
TEST(Curve, HalfPixelSamplesRoundTiesToEvenOnTheAccumulatedWavelength) {
  const Calculator calculator = Calculator(5800).run();
  const std::vector<std::pair<int, int>> expected = {{1, 4},   {11, 14}, {21, 22},
                                                     {31, 31}, {41, 41}, {51, 50}};
  for (const auto& [i, x] : expected) {
    EXPECT_EQ(calculator.entry(i).X, x) << "entry " << i;
  }
  // 4..14, 14 again, 15..22, 22 again, 23..31, 31 again, 32..40.
  std::vector<int> first40;
  // Each loop starts on the column where the one before it ended, which produces the repeated
  // column. The lengths 11 + 9 + 10 + 10 make up the 40 entries asserted below.
  for (int x = 4; x <= 14; ++x) first40.push_back(x);
  for (int x = 14; x <= 22; ++x) first40.push_back(x);
  for (int x = 22; x <= 31; ++x) first40.push_back(x);
  for (int x = 31; x <= 40; ++x) first40.push_back(x);
  ASSERT_EQ(first40.size(), 40u);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(calculator.entry(i).X, first40[static_cast<std::size_t>(i - 1)]) << "entry " << i;
  }
  EXPECT_EQ(calculator.entry(2495).X, 2249);
}

TEST(Curve, FixedScalingFollowsTheSunsScale) {
  // Gives the entry number, counted from 1, of the highest point. The highest point has the
  // smallest Y, and of several equal ones the first is taken. The search stops after 2500 points
  // because the unused rest of the table holds zeros, and row 0 would beat any curve that stays
  // inside the picture.
  auto highest = [](const Calculator& c) {
    const auto begin = c.port.drawn.begin();
    return std::min_element(begin, begin + 2500, [](auto a, auto b) { return a.Y < b.Y; }) - begin +
           1;
  };
  // Under the fixed scale a curve's height is 432·(T ÷ 5800)⁵ pixels. For 3040 K that is 432 ·
  // 0.03956 = 17.1, so row 433; for 2500 K it is 432 · 0.01488 = 6.4, so row 444.
  const Calculator dwarf = Calculator(3040, false).run();
  EXPECT_EQ(dwarf.entry(static_cast<int>(highest(dwarf))).Y, 433);
  const Calculator bulb = Calculator(2500, false).run();
  EXPECT_EQ(bulb.entry(static_cast<int>(highest(bulb))).Y, 444);

  // The same formula gives 432 · 3702.25, about 1.6 million pixels above the baseline, so rows go
  // far below zero and must not be clipped or wrapped. Entries 6 to 8 are 20, 22 and 24 nm, where
  // the curve climbs from 23 to 499 pixels and leaves the picture through its top.
  const Calculator hottest = Calculator(30000, false).run();
  EXPECT_EQ(highest(hottest), 44);  // 96 nm
  EXPECT_LT(hottest.entry(44).Y, -1500000);
  EXPECT_GT(hottest.entry(44).Y, -1700000);
  EXPECT_EQ(hottest.entry(6), (calc::TPoint{9, 427}));
  EXPECT_EQ(hottest.entry(7), (calc::TPoint{10, 325}));
  EXPECT_EQ(hottest.entry(8), (calc::TPoint{11, -49}));

  // Here the peak is only 432 · 0.00015 = 0.07 pixel high, which rounds to nothing, so the whole
  // curve lies on the baseline.
  const Calculator coldest = Calculator(1000, false).run();
  for (int i = 1; i <= 2500; ++i) {
    ASSERT_EQ(coldest.entry(i).Y, 450) << "entry " << i;
  }
}

// At 5800 K the automatic scale equals the reference scale, so the complete tables must match, not
// just the peak.
TEST(Curve, FixedAndAutomaticScalingAgreeAtTheReferenceTemperature) {
  EXPECT_EQ(Calculator(5800, true).run().port.drawn, Calculator(5800, false).run().port.drawn);
}

// Every state the controls can reach, both variants of the cycle.
TEST(Sweep, EveryReachableTemperatureAndMode) {
  // Both are kept across the two modes, so the values checked at the end are the maximum over the
  // whole sweep.
  int largestShareAt = 0;
  std::string largestShare;
  for (const bool automatic : {true, false}) {
    Calculator calculator(1000, automatic);
    // The sum is computed as int and cast back. The last value formed is 30010, which still fits
    // in 16 bits, so the loop ends.
    for (std::int16_t t = 1000; t <= 30000; t = static_cast<std::int16_t>(t + 10)) {
      calculator.port.position = t;
      // The parity of the tens picks the variant, so each one gets every second temperature in
      // both modes.
      if (t % 20 == 0) {
        ASSERT_NO_THROW(calc::Recalculate(calculator.state, calculator.port)) << t;
      } else {
        ASSERT_NO_THROW(calc::RecalculateArrowStep(calculator.state, calculator.port)) << t;
      }
      const calc::CurvePointTable& points = calculator.port.drawn;
      // The index is left one past the last of the 2500 samples.
      ASSERT_EQ(calculator.state.SampleIndex, 2501) << t;
      ASSERT_EQ(points[0].X, 4) << t;
      ASSERT_EQ(points[2499].X, 2254) << t;
      // The table is longer than the curve, and the cycle must leave the points after the samples
      // at zero.
      for (std::size_t i = 2500; i < points.size(); ++i) {
        ASSERT_EQ(points[i], calc::TPoint{}) << t;
      }
      if (automatic) {
        // Automatic scaling puts every curve's highest sample on row 18, whatever the temperature.
        // Fixed scaling has no such row, so there the constant labels are checked instead.
        const auto top = std::min_element(points.begin(), points.begin() + 2500,
                                          [](auto a, auto b) { return a.Y < b.Y; });
        ASSERT_EQ(top->Y, 18) << t;
      } else {
        ASSERT_EQ(calculator.port.text(DisplayText::TopAxisValue), "1.00000") << t;
        ASSERT_EQ(calculator.port.text(DisplayText::MiddleAxisValue), "0.50000") << t;
      }
      const std::string& share = calculator.port.text(DisplayText::VisibleShare);
      // std::stod reads the leading number and stops at " %". The start value of -1 lets the first
      // "0.0 %" in. The strict comparison keeps the first temperature that reaches a text, so the
      // second mode, which shows the same shares, does not replace it.
      if (std::stod(share) > (largestShare.empty() ? -1.0 : std::stod(largestShare))) {
        largestShare = share;
        largestShareAt = t;
      }
    }
  }
  EXPECT_EQ(largestShare, "46.8 %");
  // The share has one decimal, so a range of temperatures around the true maximum shows the same
  // text, and the first of them is recorded. The tolerance of 300 K allows for that.
  EXPECT_NEAR(largestShareAt, 7040, 300);
}

// The curve covers 2254 − 4 = 2250 columns in 2499 steps. If no step is larger than one pixel and
// none goes back, exactly 2499 − 2250 = 249 of them must stay on the same column.
TEST(Sweep, XGrowsByZeroOrOnePixelWith249Repeats) {
  const Calculator calculator = Calculator(5800).run();
  int repeats = 0;
  for (int i = 2; i <= 2500; ++i) {
    const int step = calculator.entry(i).X - calculator.entry(i - 1).X;
    ASSERT_TRUE(step == 0 || step == 1) << "entry " << i;
    repeats += step == 0 ? 1 : 0;
  }
  EXPECT_EQ(repeats, 249);
}

// The four texts come from the temperature alone. 13000 K is far from 5800 K, so the top label
// differs clearly between the modes: 56.56880 against 1.00000.
TEST(ScalingMode, ChangesOnlyTheLabelsAndTheCurve) {
  const Calculator automatic = Calculator(13000, true).run();
  const Calculator fixed = Calculator(13000, false).run();
  for (const DisplayText field : {DisplayText::Temperature, DisplayText::PeakWavelength,
                                  DisplayText::TotalPower, DisplayText::VisibleShare}) {
    EXPECT_EQ(automatic.port.text(field), fixed.port.text(field));
  }
  EXPECT_NE(automatic.port.text(DisplayText::TopAxisValue),
            fixed.port.text(DisplayText::TopAxisValue));
  EXPECT_NE(automatic.port.drawn, fixed.port.drawn);
}

TEST(Cycle, GeneralVariantOrder) {
  Calculator calculator(5800);
  // Drops anything recorded while the calculator was set up, so that the list holds this one cycle
  // only.
  calculator.port.calls.clear();
  calculator.run();
  // The share is written after the event pump and all other outputs before it. A cycle that runs
  // inside the pump therefore finds the outer one with just Edit4 left to write.
  const std::vector<std::string> expected = {"position", "colour", "Edit1", "Edit2", "Edit3",
                                             "Label1",   "Label2", "draw",  "pump",  "Edit4"};
  EXPECT_EQ(calculator.port.calls, expected);
}

// Apart from the missing pump the order is that of the general variant, so nothing can run between
// drawing and the last text.
TEST(Cycle, ArrowVariantHasNoEventPump) {
  Calculator calculator(5800);
  calculator.port.calls.clear();
  calc::RecalculateArrowStep(calculator.state, calculator.port);
  const std::vector<std::string> expected = {"position", "colour", "Edit1", "Edit2", "Edit3",
                                             "Label1",   "Label2", "draw",  "Edit4"};
  EXPECT_EQ(calculator.port.calls, expected);
}

TEST(Cycle, InitCalculatorReadsModeAndTemperature) {
  Calculator calculator(3040, false);
  EXPECT_FALSE(calculator.state.AutoScale);
  EXPECT_EQ(calculator.state.Temperature, 3040);
  // This is 2.8978e-3 ÷ 5800 in metres. It belongs to the reference temperature and not to the
  // 3040 K chosen here, and it is ready before any cycle has run.
  EXPECT_EQ(calculator.state.ReferencePeakWavelength, 4.996206896551724e-7);
  EXPECT_GT(calculator.state.ReferenceScale, 0.0);
}

TEST(Cycle, CycleNestedInTheEventPumpWinsEveryOutput) {
  Calculator calculator(5800);
  calculator.port.onPump = [&] {
    // The nested cycle pumps as well, so without this it would enter the hook again and never
    // finish.
    calculator.port.onPump = nullptr;
    calculator.port.position = 2500;  // a preset clicked while the first cycle redraws
    calc::Recalculate(calculator.state, calculator.port);
  };
  calculator.run();
  const Calculator direct = Calculator(2500).run();
  EXPECT_EQ(calculator.port.texts, direct.port.texts);
  EXPECT_EQ(calculator.port.text(DisplayText::VisibleShare), "4.8 %");
  EXPECT_EQ(calculator.port.drawn, direct.port.drawn);
  EXPECT_EQ(calculator.port.colour, direct.port.colour);
}

TEST(Faults, DivisionByZeroBecomesAnErrorAndLeavesTheOutputs) {
  Calculator calculator(5800);
  calculator.run();
  const auto before = calculator.port.texts;
  // A good cycle at 5800 K has filled the outputs first. The one at 0 K has to fail without
  // changing any text or the colour, or the window would show values from two temperatures.
  calculator.port.position = 0;
  try {
    calculator.run();
    // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so that
    // the message can be read for both the kind of fault and the temperature.
    FAIL() << "no fault reported";
  } catch (const calc::FloatingPointFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("division by zero"), std::string::npos)
        << fault.what();
    EXPECT_NE(std::string(fault.what()).find("0 K"), std::string::npos) << fault.what();
  }
  EXPECT_EQ(calculator.port.texts, before);
  EXPECT_EQ(calculator.port.colour, 0x00EAF3FFu);
}

TEST(Faults, InvalidOperationBecomesAnError) {
  Calculator calculator(5800);
  calculator.port.position = -100;
  EXPECT_THROW(
      {
        try {
          calculator.run();
        } catch (const calc::FloatingPointFault& fault) {
          EXPECT_NE(std::string(fault.what()).find("invalid operation"), std::string::npos);
          // Passed on so that the surrounding EXPECT_THROW sees it; swallowed here, the test would
          // fail for lack of an exception.
          throw;
        }
      },
      calc::FloatingPointFault);
}

// Values read off the curves, against the cycle itself and against Planck's law worked
// out in 40-digit decimal arithmetic with the calculator's constants.

struct KeptCurveCase {
  const char* why;
  std::int16_t temperature;  // [K]
  bool automatic;
};

class KeptCurveAtItsOwnTemperature : public testing::TestWithParam<KeptCurveCase> {};

// The cycle leaves the scale it used in `state.CurveScale`. Given that scale and the same
// temperature, ScaledCurvePoints must reproduce the drawn table point for point, including the
// unused end. Otherwise a kept curve would shift against the current one.
TEST_P(KeptCurveAtItsOwnTemperature, IsTheCyclesOwnCurve) {
  const KeptCurveCase& c = GetParam();
  Calculator calculator(c.temperature, c.automatic);
  calculator.run();
  EXPECT_EQ(calc::ScaledCurvePoints(c.temperature, calculator.state.CurveScale),
            calculator.port.drawn)
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptCurveAtItsOwnTemperature,
                         testing::Values(KeptCurveCase{"coldest, automatic", 1000, true},
                                         KeptCurveCase{"sun, fixed", 5800, false},
                                         KeptCurveCase{"hottest, fixed, far above the picture",
                                                       30000, false},
                                         KeptCurveCase{"hottest, automatic", 30000, true}),
                         caseName<KeptCurveCase>);

// Row of the highest sample, which is the smallest Y. The points after the samples are left out
// since their zeros would otherwise win.
int topRow(const calc::CurvePointTable& points) {
  const auto top =
      std::min_element(points.begin(), points.begin() + calc::kCurveSampleCount,
                       [](const calc::TPoint& a, const calc::TPoint& b) { return a.Y < b.Y; });
  return top->Y;
}

// With fixed scaling the scale left by a 3000 K cycle is still the reference one, so a kept 5800 K
// curve reaches row 18 as if it were drawn alone.
TEST(KeptCurve, FixedScalingKeepsTheSunOnItsOwnTopRow) {
  Calculator now(3000, false);
  now.run();
  EXPECT_EQ(topRow(calc::ScaledCurvePoints(5800, now.state.CurveScale)), 18);
}

// Peak exitances go as T⁵: a 3000 K curve under the 5800 K curve's automatic scale tops
// out 432·(3000/5800)⁵ = 15.99 pixels above the baseline, and a 5800 K curve under the
// 3000 K scale 432·(5800/3000)⁵ = 11668.6 pixels above it.
TEST(KeptCurve, AutomaticScalingKeepsTrueRelativeHeights) {
  Calculator sun(5800, true);
  sun.run();
  EXPECT_EQ(topRow(calc::ScaledCurvePoints(3000, sun.state.CurveScale)), 450 - 16);
  Calculator cool(3000, true);
  cool.run();
  // The row is negative, far above the picture. The tolerance covers rounding and the peaks lying
  // between samples 2 nm apart.
  EXPECT_NEAR(topRow(calc::ScaledCurvePoints(5800, cool.state.CurveScale)), 450 - 11668.6, 2.0);
}

TEST(ExitanceSamples, TheSweepsWavelengthsInWattsPerSquareMetreAndNanometre) {
  const std::vector<calc::ExitanceSample> samples = calc::ExitanceSamples(5800);
  ASSERT_EQ(samples.size(), 2500u);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    ASSERT_EQ(samples[i].wavelengthNm, static_cast<std::int64_t>(10 + 2 * i));
  }
  // Dividing by the expected value makes the tolerance relative. The samples range from about
  // 6e-93 to 8e4, so no single absolute tolerance would suit them all. Indices 0, 245 and 2499 are
  // 10, 500 and 5008 nm.
  EXPECT_NEAR(static_cast<double>(samples[0].exitancePerNm /
                                  calc::Extended::fromDecimal("5.79635757559492e-93")),
              1.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(samples[245].exitancePerNm /
                                  calc::Extended::fromDecimal("84266.4841869911")),
              1.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(samples[2499].exitancePerNm /
                                  calc::Extended::fromDecimal("185.380521400281")),
              1.0, 1e-12);
}

// The expected values are decimal strings, so they reach the extended type without passing through
// a double.
struct ReadoutCase {
  const char* why;
  std::int32_t column;
  std::int32_t temperature;   // [K]
  std::int64_t wavelengthNm;  // [nm]
  const char* exitancePerNm;  // [W/(m²·nm)] decimal
  const char* percent;        // [%] of the maximum, decimal
};

class ReadoutAtColumn : public testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutAtColumn, PlancksLawAtTheColumnsWavelength) {
  const ReadoutCase& c = GetParam();
  const std::optional<calc::Readout> readout = calc::ReadoutAtColumn(c.column, c.temperature);
  // Has to stop the test, since the lines below dereference the optional.
  ASSERT_TRUE(readout.has_value()) << c.why;
  EXPECT_EQ(readout->wavelengthNm, c.wavelengthNm) << c.why;
  // The table gives about six significant digits, so a relative 1e-5 is as close as it allows.
  EXPECT_NEAR(
      static_cast<double>(readout->exitancePerNm / calc::Extended::fromDecimal(c.exitancePerNm)),
      1.0, 1e-5)
      << c.why;
  EXPECT_NEAR(
      static_cast<double>(readout->percentOfMaximum / calc::Extended::fromDecimal(c.percent)), 1.0,
      1e-5)
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutAtColumn,
    testing::Values(
        ReadoutCase{"sun at 500 nm, next to its maximum", 225, 5800, 500, "84266.5", "100.0"},
        ReadoutCase{"coldest at its maximum", 1304, 1000, 2898, "12.8385", "100.0"},
        ReadoutCase{"light bulb at 1000 nm", 450, 2500, 1000, "1185.34", "94.5425"},
        ReadoutCase{"hottest at the last column", 2249, 30000, 4998, "1192.24", "0.000382157"},
        ReadoutCase{"first column with a reading", 5, 30000, 11, "0.000385351", "1.23519e-10"}),
    caseName<ReadoutCase>);

// Column ÷ 0.45 pixel per nanometre, rounded to the nearest whole nanometre (ties to even).
TEST(WavelengthAtColumn, ColumnOverPixelsPerNanometre) {
  // Column 1 is 2.2 nm and gives 2, column 866 is 1924.4 and gives 1924, column 1384 is 3075.6 and
  // gives 3076. Column 0 still has a wavelength, although it has no readout.
  const std::pair<std::int32_t, std::int64_t> cases[] = {
      {0, 0}, {1, 2}, {9, 20}, {225, 500}, {866, 1924}, {1384, 3076}, {2249, 4998}};
  for (const auto& [column, nanometres] : cases) {
    EXPECT_EQ(calc::WavelengthNmAtColumn(column), nanometres) << "column " << column;
  }
}

TEST(ReadoutAtColumn, NothingLeftOfTheFirstSample) {
  // The samples begin at 10 nm, so column 5 at 11.1 nm is the first with a reading. Negative
  // columns are refused in the same way, not wrapped or clamped.
  EXPECT_FALSE(calc::ReadoutAtColumn(4, 5800).has_value());  // 8.9 nm
  EXPECT_FALSE(calc::ReadoutAtColumn(0, 1000).has_value());
  EXPECT_FALSE(calc::ReadoutAtColumn(-3, 1000).has_value());
}

}  // namespace
