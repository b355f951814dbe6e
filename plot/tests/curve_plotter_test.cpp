// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Repeated redraws over one background write only what changes, and still give exactly the
// picture of a stateless redraw.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "curve_check.h"
#include "plot/draw_curve.h"
#include "test_support/fake_calculator_port.h"

namespace plot {
namespace {

using test::kPlotHeight;
using test::kPlotWidth;
using test::syntheticBackground;

struct State {
  std::int16_t temperature;  // [K]
  bool automatic;
};

// Steps of the arrows, jumps between presets and changes of the scaling, in both directions,
// including curves that leave the picture at the top.
const std::vector<State> kStates{{5800, true},   {5900, true},  {5800, true},  {30000, false},
                                 {29900, false}, {1000, false}, {1100, false}, {13000, true},
                                 {2500, false},  {30000, true}, {5800, false}, {5800, true}};

bool inside(const ChangedArea& area, int x, int y) {
  return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}

TEST(CurvePlotter, RedrawAfterAnyCurveEqualsAStatelessRedrawAndReportsWhatChanged) {
  const Bitmap background = syntheticBackground();
  CurvePlotter plotter(background);
  Bitmap picture(kPlotWidth, kPlotHeight);
  Bitmap before = picture;
  for (const State& state : kStates) {
    const calc::CurvePointTable points = ::test::curveAt(state.temperature, state.automatic);
    const ChangedArea changed = plotter.redraw(picture, points);
    Bitmap expected(kPlotWidth, kPlotHeight);
    DrawCurve(expected, background, points);
    ASSERT_TRUE(picture == expected) << state.temperature << " K";
    for (int y = 0; y < kPlotHeight; ++y) {
      for (int x = 0; x < kPlotWidth; ++x) {
        if (picture.pixel(x, y) != before.pixel(x, y)) {
          ASSERT_TRUE(inside(changed, x, y)) << state.temperature << " K, pixel " << x << ", " << y;
        }
      }
    }
    before = picture;
  }
}

TEST(CurvePlotter, AnotherPictureIsDrawnWhole) {
  const Bitmap background = syntheticBackground();
  CurvePlotter plotter(background);
  const calc::CurvePointTable points = ::test::curveAt(5800, true);
  Bitmap first(kPlotWidth, kPlotHeight);
  plotter.redraw(first, points);
  Bitmap second(kPlotWidth, kPlotHeight);
  const ChangedArea changed = plotter.redraw(second, points);
  EXPECT_TRUE(second == first);
  EXPECT_EQ(changed.left, 0);
  EXPECT_EQ(changed.top, 0);
  EXPECT_EQ(changed.right, kPlotWidth - 1);
  EXPECT_EQ(changed.bottom, kPlotHeight - 1);
}

}  // namespace
}  // namespace plot
