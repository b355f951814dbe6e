// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "char_picture.h"
#include "curve_check.h"

namespace plot {
namespace {

using test::kBaseline;
using test::kGrey;
using test::kPlotHeight;
using test::kPlotWidth;
using test::redrawInvariantsHold;
using test::syntheticBackground;

// A curve with entry i (1-based) at column 4 + ⌊9(i − 1)/10⌋, 0.9 columns per entry as
// in the real sweep, and the row that `rowOf` gives for that column.
calc::CurvePointTable curveOf(const std::function<std::int32_t(std::int32_t)>& rowOf) {
  calc::CurvePointTable points{};
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    const auto column = static_cast<std::int32_t>(4 + 9 * i / 10);
    points[i] = {column, rowOf(column)};
  }
  return points;
}

// Rises and falls by one row per column: a diagonal step at every column, peak at row 150.
std::int32_t triangleRow(std::int32_t column) {
  return kBaseline - std::max(0, 300 - std::abs(column - 600));
}

// 80000 rows per column up to 1.6 million rows above the picture at column 40; on the
// baseline left of column 20 and right of column 60.
std::int32_t spikeRow(std::int32_t column) {
  return kBaseline - 80000 * std::max(0, 20 - std::abs(column - 40));
}

class DrawCurveTest : public ::testing::Test {
 protected:
  Bitmap background_ = syntheticBackground();
  Bitmap picture_ = Bitmap(kPlotWidth, kPlotHeight);

  bool greyUpTo(int column, int lastGreyRow) const {
    for (int y = 0; y <= lastGreyRow; ++y) {
      if (picture_.pixel(column, y) != kGrey) {
        return false;
      }
    }
    return lastGreyRow + 1 >= kPlotHeight || picture_.pixel(column, lastGreyRow + 1) != kGrey;
  }
};

TEST_F(DrawCurveTest, FlatCurveTurnsEverythingAboveTheBaselineGrey) {
  const calc::CurvePointTable points = curveOf([](std::int32_t) { return kBaseline; });
  DrawCurve(picture_, background_, points);
  ASSERT_TRUE(redrawInvariantsHold(picture_, background_, points));
  for (int x = 0; x < kPlotWidth; ++x) {
    ASSERT_TRUE(greyUpTo(x, kBaseline - 1)) << "column " << x;
    ASSERT_EQ(picture_.pixel(x, kBaseline), clYellow) << "column " << x;
  }
}

TEST_F(DrawCurveTest, GreyStopsAtEveryDiagonalStepOfTheCurve) {
  const calc::CurvePointTable points = curveOf(triangleRow);
  DrawCurve(picture_, background_, points);
  ASSERT_TRUE(redrawInvariantsHold(picture_, background_, points));
  for (const int x : {0, 299, 300, 450, 599, 600, 601, 899, 900, 2249}) {
    const int top = triangleRow(x);
    EXPECT_TRUE(greyUpTo(x, top - 1)) << "column " << x;
    EXPECT_EQ(picture_.pixel(x, top), clYellow) << "column " << x;
    EXPECT_EQ(picture_.pixel(x, top + 1), background_.pixel(x, top + 1)) << "column " << x;
  }
}

TEST_F(DrawCurveTest, SpikeFarAboveThePictureSplitsTheGreyInTwo) {
  const calc::CurvePointTable points = curveOf(spikeRow);
  DrawCurve(picture_, background_, points);
  ASSERT_TRUE(redrawInvariantsHold(picture_, background_, points));
  EXPECT_TRUE(greyUpTo(19, kBaseline - 1)) << "left area reaches column 19";
  EXPECT_EQ(picture_.pixel(20, 0), clYellow) << "the curve rises through the top in column 20";
  EXPECT_EQ(picture_.pixel(40, 0), background_.pixel(40, 0)) << "under the spike";
  EXPECT_EQ(picture_.pixel(60, 0), clYellow) << "the curve comes back in column 60";
  EXPECT_TRUE(greyUpTo(61, kBaseline - 1)) << "right area starts at column 61";
}

TEST_F(DrawCurveTest, LeadInPaintsTheRowOfEntryOneToTheLeftEdge) {
  calc::CurvePointTable points = curveOf([](std::int32_t) { return kBaseline; });
  for (std::size_t i = 0; i < 6; ++i) {
    points[i].Y = 300;  // entries 1..6 lie in columns 4..8
  }
  DrawCurve(picture_, background_, points);
  for (int x = 0; x <= 4; ++x) {
    EXPECT_EQ(picture_.pixel(x, 300), clYellow) << "column " << x;
    EXPECT_EQ(picture_.pixel(x, kBaseline), background_.pixel(x, kBaseline)) << "column " << x;
  }
}

TEST_F(DrawCurveTest, EachRedrawStartsFromTheBackground) {
  DrawCurve(picture_, background_, curveOf(spikeRow));
  const calc::CurvePointTable points = curveOf(triangleRow);
  DrawCurve(picture_, background_, points);
  Bitmap fresh(kPlotWidth, kPlotHeight);
  DrawCurve(fresh, background_, points);
  EXPECT_TRUE(picture_ == fresh);
}

}  // namespace
}  // namespace plot
