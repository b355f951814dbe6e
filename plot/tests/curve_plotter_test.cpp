// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing kept as masks over one background and put together on request gives exactly the
// picture of a stateless redraw after any curve, and reports every part that changed.

#include "plot/curve_plotter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "char_picture.h"
#include "curve_check.h"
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

bool inside(const std::vector<ChangedArea>& parts, int x, int y) {
  return std::any_of(parts.begin(), parts.end(),
                     [x, y](const ChangedArea& part) { return inside(part, x, y); });
}

// Draws the states in turn with `draw`, which returns the parts it reports changed and the
// picture then shown: each picture must be what a stateless redraw makes, and differ from the
// one before (`before` at first) only inside the parts reported.
template <class Draw>
void expectEachDrawingExactWithinItsArea(const Bitmap& background, Bitmap before, Draw draw) {
  for (const State& state : kStates) {
    const calc::CurvePointTable points = ::test::curveAt(state.temperature, state.automatic);
    const auto [parts, picture] = draw(points);
    Bitmap expected(kPlotWidth, kPlotHeight);
    DrawCurve(expected, background, points);
    ASSERT_TRUE(picture == expected) << state.temperature << " K";
    for (int y = 0; y < kPlotHeight; ++y) {
      for (int x = 0; x < kPlotWidth; ++x) {
        if (picture.pixel(x, y) != before.pixel(x, y)) {
          ASSERT_TRUE(inside(parts, x, y)) << state.temperature << " K, pixel " << x << ", " << y;
        }
      }
    }
    before = picture;
  }
}

// The synthetic background with long runs laid over it: black rows at the top, a grey band
// at the bottom and a yellow column, which bounds the fill like the curve.
Bitmap backgroundWithRuns() {
  Bitmap picture = syntheticBackground();
  for (int y = 0; y < kPlotHeight; ++y) {
    for (int x = 0; x < kPlotWidth; ++x) {
      if (y < 100) {
        picture.setPixel(x, y, rgb(0, 0, 0));
      } else if (y >= 450) {
        picture.setPixel(x, y, test::kGrey);
      }
    }
    picture.setPixel(700, y, clYellow);
  }
  return picture;
}

// The parts lie in bands of whole rows top-down, none overlapping another, all inside `area`.
::testing::AssertionResult partsLieInside(const std::vector<ChangedArea>& parts,
                                          const ChangedArea& area) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ChangedArea& part = parts[i];
    if (part.left < area.left || part.right > area.right || part.top < area.top ||
        part.bottom > area.bottom || part.left > part.right || part.top > part.bottom) {
      return ::testing::AssertionFailure() << "part " << i << " outside the area or empty";
    }
    if (i > 0) {
      const ChangedArea& before = parts[i - 1];
      const bool sameBand = before.top == part.top && before.bottom == part.bottom;
      if (sameBand ? before.right >= part.left : before.bottom >= part.top) {
        return ::testing::AssertionFailure()
               << "part " << i << " overlaps or precedes part " << i - 1;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// The drawing as the plotter puts it together, row by row.
Bitmap composed(const CurvePlotter& plotter) {
  Bitmap picture(plotter.width(), plotter.height());
  for (int y = 0; y < plotter.height(); ++y) {
    plotter.composeRow(y, 0, plotter.width(), picture.pixelBytes(0, y));
  }
  return picture;
}

TEST(CurvePlotter, DrawingKeptAsMasksOverRunsEqualsAStatelessRedrawAndReportsWhatChanged) {
  const Bitmap background = backgroundWithRuns();
  const RunLengthPicture runs = RunLengthPicture::of(background);
  CurvePlotter plotter(runs);
  ASSERT_TRUE(composed(plotter) == background);
  expectEachDrawingExactWithinItsArea(
      background, background, [&](const calc::CurvePointTable& points) {
        const ChangedArea changed = plotter.update(points);
        const std::vector<ChangedArea>& parts = plotter.changedParts();
        EXPECT_TRUE(partsLieInside(parts, changed));
        return std::pair{parts, composed(plotter)};
      });
}

// Part of every row, in both pixel forms, from a plotter over runs and one over a bitmap.
TEST(CurvePlotter, PartOfARowIsPutTogetherInEitherPixelForm) {
  const Bitmap background = backgroundWithRuns();
  const RunLengthPicture runs = RunLengthPicture::of(background);
  const calc::CurvePointTable points = ::test::curveAt(5800, true);
  Bitmap expected(kPlotWidth, kPlotHeight);
  DrawCurve(expected, background, points);
  // A segment starting and ending inside runs of each kind, across the curve's peak.
  constexpr int kLeft = 37;
  constexpr int kEnd = 1201;
  CurvePlotter overRuns(runs);
  CurvePlotter overBitmap(background);
  for (CurvePlotter* plotter : {&overRuns, &overBitmap}) {
    plotter->update(points);
    for (int y = 0; y < kPlotHeight; ++y) {
      std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kEnd - kLeft) * kBytesPerPixel);
      plotter->composeRow(y, kLeft, kEnd, bytes.data());
      ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.pixelBytes(kLeft, y)))
          << "row " << y;
      std::vector<Pixel32> words(static_cast<std::size_t>(kEnd - kLeft));
      plotter->composeRow(y, kLeft, kEnd, words.data());
      for (int x = kLeft; x < kEnd; ++x) {
        const auto bytesOfPixel = bytesOf(expected.pixel(x, y));
        const Pixel32 word = 0xFF000000u | Pixel32{bytesOfPixel[0]} << 16 |
                             Pixel32{bytesOfPixel[1]} << 8 | bytesOfPixel[2];
        ASSERT_EQ(words[static_cast<std::size_t>(x - kLeft)], word) << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace plot
