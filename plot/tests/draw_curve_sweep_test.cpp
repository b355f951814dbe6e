// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "char_picture.h"
#include "curve_check.h"
#include "plot/curve_plotter.h"
#include "test_support/fake_calculator_port.h"

namespace plot {
namespace {

using test::kBaseline;
using test::kGrey;
using test::kPlotHeight;
using test::kPlotWidth;
using test::redrawInvariantsHold;
using test::syntheticBackground;

// Drives the fake calculator through the temperature range and checks the plot picture that each
// cycle leaves. A Plotter sets the temperature, runs the calculator and has DrawCurve paint the
// resulting curve from a shared background through the onDraw callback. The sweep tests check the
// general invariants in both scaling modes, and the remaining tests pin exact rows and columns for
// chosen temperatures. Rows count downwards, so a smaller row number is higher in the picture.
constexpr int kCurveTopRow = 18;  // [row] the maximum of an automatically scaled curve

// What one cycle left: the redrawn picture and the curve it was drawn from.
struct Redraw {
  // Refers to the Plotter's own bitmap, so it outlives this struct but not the Plotter, and the
  // next redrawAt paints over it.
  const Bitmap& picture;
  const calc::CurvePointTable& points;
};

// The calculator and its window, redrawing the plot picture from the background on every
// cycle, for one scaling mode at a time.
class Plotter {
 public:
  Plotter(bool automatic, const Bitmap& background) : calculator_(5800, automatic) {
    // Installed in the constructor body, when picture_ already exists. The background is held by
    // reference and must outlive the Plotter.
    calculator_.port.onDraw = [this, &background](const calc::CurvePointTable& curve) {
      DrawCurve(picture_, background, curve);
    };
  }
  // The callback holds `this`, so a copy's calculator would go on drawing into the picture of the
  // original.
  Plotter(const Plotter&) = delete;
  Plotter& operator=(const Plotter&) = delete;

  Redraw redrawAt(std::int16_t temperature) {
    // Must be set before run(), whose drawing comes back through onDraw and fills picture_.
    calculator_.port.position = temperature;
    calculator_.run();
    return {picture_, calculator_.port.drawn};
  }

 private:
  ::test::FakeCalculator calculator_;
  Bitmap picture_ = Bitmap(kPlotWidth, kPlotHeight);
};

const Bitmap& background() {
  // Built once at the first call and then shared by the tests; being static, it outlives the
  // Plotters that refer to it.
  static const Bitmap picture = syntheticBackground();
  return picture;
}

// The highest row with a curve pixel in `column`, or kPlotHeight when it has none.
int topYellowRow(const Bitmap& picture, int column) {
  int y = 0;
  // The height test comes first, so a column without yellow ends the loop before a row below the
  // picture is read.
  while (y < kPlotHeight && picture.pixel(column, y) != clYellow) {
    ++y;
  }
  return y;
}

// The highest curve row over all columns, or kPlotHeight when there is no yellow anywhere.
int topYellowRow(const Bitmap& picture) {
  int top = kPlotHeight;
  for (int x = 0; x < kPlotWidth; ++x) {
    top = std::min(top, topYellowRow(picture, x));
  }
  return top;
}

bool columnHasGrey(const Bitmap& picture, int column) {
  for (int y = 0; y < kPlotHeight; ++y) {
    if (picture.pixel(column, y) == kGrey) {
      return true;
    }
  }
  return false;
}

struct SweepBand {
  bool automatic;
  // Both ends are included: the sweep visits 1000, 1010, ... 1990 for the band 1000..1990.
  std::int16_t first;  // [K]
  std::int16_t last;   // [K]
  friend void PrintTo(const SweepBand& band, std::ostream* out) {
    *out << (band.automatic ? "automatic " : "fixed ") << band.first << ".." << band.last << " K";
  }
};

class DrawCurveSweep : public ::testing::TestWithParam<SweepBand> {};

// Every temperature the controls reach, in steps of 10 K, in one band of the range.
TEST_P(DrawCurveSweep, GreyAboveYellowCurveAboveUntouchedBackground) {
  // One Plotter serves the whole band, so each picture is drawn over the previous one and
  // leftovers of the earlier curve would be noticed.
  Plotter plotter(GetParam().automatic, background());
  for (int t = GetParam().first; t <= GetParam().last; t += 10) {
    const Redraw port = plotter.redrawAt(static_cast<std::int16_t>(t));
    ASSERT_TRUE(redrawInvariantsHold(port.picture, background(), port.points)) << t << " K";
    // Entry 1 must stay at column 4 on the baseline whatever the temperature, so the lead-in does
    // too.
    ASSERT_EQ(port.points[0], (calc::TPoint{4, kBaseline})) << t << " K";
  }
}

// Per mode, 29 bands of 100 temperatures from 1000..1990 to 29000..29990, and 30000 K alone: 60
// bands and 2901 temperatures in each mode. Separate bands let a failure in one leave the others
// running.
std::vector<SweepBand> sweepBands() {
  std::vector<SweepBand> bands;
  for (const bool automatic : {true, false}) {
    for (int first = 1000; first < 30000; first += 1000) {
      bands.push_back(
          {automatic, static_cast<std::int16_t>(first), static_cast<std::int16_t>(first + 990)});
    }
    bands.push_back({automatic, 30000, 30000});
  }
  return bands;
}

INSTANTIATE_TEST_SUITE_P(AllTemperatures, DrawCurveSweep, ::testing::ValuesIn(sweepBands()),
                         [](const ::testing::TestParamInfo<SweepBand>& row) {
                           // Test names may not contain spaces or dots, so the PrintTo text cannot
                           // serve here. An example is automatic_1000_to_1990.
                           return std::string(row.param.automatic ? "automatic_" : "fixed_") +
                                  std::to_string(row.param.first) + "_to_" +
                                  std::to_string(row.param.last);
                         });

TEST(DrawCurveAt, SunLooksTheSameInBothModesAndTopsOutInColumns220To229) {
  Plotter automatic(true, background());
  Plotter fixed(false, background());
  const Bitmap& picture = automatic.redrawAt(5800).picture;
  EXPECT_TRUE(picture == fixed.redrawAt(5800).picture);
  EXPECT_EQ(topYellowRow(picture), kCurveTopRow);
  for (int x = 0; x < kPlotWidth; ++x) {
    // Comparing the two truth values checks both directions: yellow in each of the ten columns 220
    // to 229 and nowhere else in that row.
    EXPECT_EQ(picture.pixel(x, kCurveTopRow) == clYellow, x >= 220 && x <= 229) << "column " << x;
  }
  EXPECT_EQ(topYellowRow(picture, 61), kBaseline) << "on the baseline up to column 61";
  EXPECT_LT(topYellowRow(picture, 62), kBaseline) << "leaves it at column 62";
  EXPECT_EQ(topYellowRow(picture, 2249), 449) << "reaches the right edge on row 449";
}

TEST(DrawCurveAt, ThousandKelvinFixedTurnsEveryRowAboveTheBaselineGrey) {
  Plotter fixed(false, background());
  const Bitmap& picture = fixed.redrawAt(1000).picture;
  for (int y = 0; y < kBaseline; ++y) {
    for (int x = 0; x < kPlotWidth; ++x) {
      // ASSERT rather than EXPECT, so a wrong picture gives one message instead of up to 450 *
      // 2250.
      ASSERT_EQ(picture.pixel(x, y), kGrey) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(DrawCurveAt, ThousandKelvinAutomaticTopsOutFarRight) {
  Plotter automatic(true, background());
  const Bitmap& picture = automatic.redrawAt(1000).picture;
  EXPECT_EQ(topYellowRow(picture, 355), kBaseline);
  EXPECT_LT(topYellowRow(picture, 356), kBaseline) << "leaves the baseline at column 356";
  for (int x = 0; x < kPlotWidth; ++x) {
    // The flat top is 58 columns wide here, against 10 at 5800 K and 2 at 30000 K.
    EXPECT_EQ(picture.pixel(x, kCurveTopRow) == clYellow, x >= 1277 && x <= 1334) << "column " << x;
  }
  EXPECT_EQ(topYellowRow(picture, 2249), 210) << "reaches the right edge at row 210";
}

TEST(DrawCurveAt, ThirtyThousandKelvinAutomaticIsANarrowSpike) {
  Plotter automatic(true, background());
  const Bitmap& picture = automatic.redrawAt(30000).picture;
  EXPECT_EQ(topYellowRow(picture), kCurveTopRow);
  for (int x = 0; x < kPlotWidth; ++x) {
    EXPECT_EQ(picture.pixel(x, kCurveTopRow) == clYellow, x == 43 || x == 44) << "column " << x;
  }
  // Together with the loop below, this fixes column 517 as the last one in which the curve is
  // above the baseline.
  EXPECT_LT(topYellowRow(picture, 517), kBaseline);
  for (int x = 518; x < kPlotWidth; ++x) {
    EXPECT_EQ(topYellowRow(picture, x), kBaseline)
        << "on the baseline from column 518, column " << x;
  }
}

TEST(DrawCurveAt, ThirtyThousandKelvinFixedLeavesTwoGreyAreas) {
  Plotter fixed(false, background());
  const Bitmap& picture = fixed.redrawAt(30000).picture;
  EXPECT_EQ(picture.pixel(10, 5), kGrey) << "the left area ends with the seed's column";
  for (int x = 11; x < 750; ++x) {
    // The synthetic background contains no grey, so grey in these columns could only come from the
    // fill leaking under the curve.
    EXPECT_FALSE(columnHasGrey(picture, x)) << "column " << x;
  }
  EXPECT_EQ(picture.pixel(750, 0), kGrey) << "the right area starts at column 750";
}

struct HumpCase {
  std::int16_t temperature;  // [K]
  // Row of the maximum under fixed scaling; with the baseline at 450, row 433 is a hump of 17 rows
  // and row 444 one of 6.
  int topRow;
  friend void PrintTo(const HumpCase& row, std::ostream* out) { *out << row.temperature << " K"; }
};

class DrawCurveLowHump : public ::testing::TestWithParam<HumpCase> {};

TEST_P(DrawCurveLowHump, TopsOutLowWithFixedScaling) {
  Plotter fixed(false, background());
  EXPECT_EQ(topYellowRow(fixed.redrawAt(GetParam().temperature).picture), GetParam().topRow);
}

INSTANTIATE_TEST_SUITE_P(Presets, DrawCurveLowHump,
                         ::testing::Values(HumpCase{3040, 433}, HumpCase{2500, 444}),
                         [](const ::testing::TestParamInfo<HumpCase>& row) {
                           return "kelvin_" + std::to_string(row.param.temperature);
                         });

}  // namespace
}  // namespace plot
