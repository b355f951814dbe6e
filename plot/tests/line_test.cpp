// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "char_picture.h"
#include "test_support/case_name.h"

namespace plot {
namespace {

using test::bitmapFrom;
using test::CharPicture;
using test::charsOf;

using PixelSet = std::set<std::pair<int, int>>;

PixelSet yellowPixels(const Bitmap& picture) {
  PixelSet pixels;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == clYellow) {
        pixels.insert({x, y});
      }
    }
  }
  return pixels;
}

struct LineCase {
  const char* why;
  TPoint from;
  TPoint to;
  PixelSet expected;  // worked out by hand from the rounding rule
  friend void PrintTo(const LineCase& row, std::ostream* out) { *out << row.why; }
};

class LineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRule, DrawsExactlyTheExpectedPixels) {
  Bitmap picture(11, 11);
  drawLine(picture, GetParam().from, GetParam().to, clYellow);
  EXPECT_EQ(yellowPixels(picture), GetParam().expected);
}

// Lines of 5 by 2 from the centre: after k steps the offset is round(2k/5) = 0, 0, 1, 1, 2.
INSTANTIATE_TEST_SUITE_P(
    Octants, LineRule,
    ::testing::Values(
        LineCase{"shallow_right_down", {5, 5}, {10, 7}, {{5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 7}}},
        LineCase{"steep_down_right", {5, 5}, {7, 10}, {{5, 5}, {5, 6}, {6, 7}, {6, 8}, {7, 9}}},
        LineCase{"steep_down_left", {5, 5}, {3, 10}, {{5, 5}, {5, 6}, {4, 7}, {4, 8}, {3, 9}}},
        LineCase{"shallow_left_down", {5, 5}, {0, 7}, {{5, 5}, {4, 5}, {3, 6}, {2, 6}, {1, 7}}},
        LineCase{"shallow_left_up", {5, 5}, {0, 3}, {{5, 5}, {4, 5}, {3, 4}, {2, 4}, {1, 3}}},
        LineCase{"steep_up_left", {5, 5}, {3, 0}, {{5, 5}, {5, 4}, {4, 3}, {4, 2}, {3, 1}}},
        LineCase{"steep_up_right", {5, 5}, {7, 0}, {{5, 5}, {5, 4}, {6, 3}, {6, 2}, {7, 1}}},
        LineCase{"shallow_right_up", {5, 5}, {10, 3}, {{5, 5}, {6, 5}, {7, 4}, {8, 4}, {9, 3}}}),
    caseName<LineCase>);

INSTANTIATE_TEST_SUITE_P(
    Special, LineRule,
    ::testing::Values(
        LineCase{"horizontal_excludes_end",
                 {2, 5},
                 {8, 5},
                 {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
        LineCase{"vertical_upwards_excludes_end",
                 {5, 8},
                 {5, 3},
                 {{5, 8}, {5, 7}, {5, 6}, {5, 5}, {5, 4}}},
        LineCase{"diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"anti_diagonal", {8, 2}, {4, 6}, {{8, 2}, {7, 3}, {6, 4}, {5, 5}}},
        LineCase{
            "half_offset_rounds_towards_end", {0, 0}, {4, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        LineCase{"half_offset_reversed_rounds_towards_end",
                 {4, 1},
                 {0, 0},
                 {{4, 1}, {3, 1}, {2, 0}, {1, 0}}},
        LineCase{"one_step_draws_only_the_start", {3, 3}, {4, 3}, {{3, 3}}},
        LineCase{"one_diagonal_step_draws_only_the_start", {3, 3}, {2, 2}, {{3, 3}}},
        LineCase{"zero_length_draws_nothing", {3, 3}, {3, 3}, {}},
        LineCase{"zero_length_outside_draws_nothing", {-4, 20}, {-4, 20}, {}},
        LineCase{"start_outside_end_inside", {-3, 5}, {3, 5}, {{0, 5}, {1, 5}, {2, 5}}},
        LineCase{"passes_beside_the_picture", {-1, -5}, {-1, 20}, {}}),
    caseName<LineCase>);

// Full 32-bit extremes, worked out by hand: the offset after k of 2³² − 1 steps is
// round(k / (2³² − 1)), which turns to 1 at k = 2³¹, the step that reaches x = 0.
TEST(LineRule, SpansTheWholeThirtyTwoBitPlane) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  Bitmap picture(4, 3);
  drawLine(picture, {kMin, 0}, {kMax, 1}, clYellow);
  EXPECT_EQ(charsOf(picture), (CharPicture{"....", "####", "...."}));

  Bitmap diagonal(4, 3);
  drawLine(diagonal, {kMin, kMin}, {kMax, kMax}, clYellow);
  EXPECT_EQ(charsOf(diagonal), (CharPicture{"#...", ".#..", "..#."}));
}

// The plain rasterisation of the rule: every pixel of the unbounded line in turn, its
// offset rounded from k·minor/major directly, kept when it falls inside the picture.
PixelSet unclippedLine(TPoint from, TPoint to, int width, int height) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  PixelSet pixels;
  for (std::int64_t k = 0; k < steps; ++k) {
    // round(k·d / steps), halves towards the end; exact while |k·d| < 2⁶²
    const auto along = [&](std::int64_t d) {
      const std::int64_t twice = 2 * k * std::llabs(d) + steps;
      const std::int64_t magnitude = twice / (2 * steps);
      return d < 0 ? -magnitude : magnitude;
    };
    const std::int64_t x = from.X + along(dx);
    const std::int64_t y = from.Y + along(dy);
    if (x >= 0 && x < width && y >= 0 && y < height) {
      pixels.insert({static_cast<int>(x), static_cast<int>(y)});
    }
  }
  return pixels;
}

void expectSameAsUnclipped(TPoint from, TPoint to, int width, int height) {
  Bitmap picture(width, height);
  drawLine(picture, from, to, clYellow);
  EXPECT_EQ(yellowPixels(picture), unclippedLine(from, to, width, height))
      << "line (" << from.X << ", " << from.Y << ") to (" << to.X << ", " << to.Y << ")";
}

TEST(LineClipping, ShortLinesAroundASmallPictureKeepEveryPixel) {
  std::mt19937 generator(20261214);
  std::uniform_int_distribution<std::int32_t> coordinate(-40, 40);
  for (int i = 0; i < 3000; ++i) {
    expectSameAsUnclipped({coordinate(generator), coordinate(generator)},
                          {coordinate(generator), coordinate(generator)}, 13, 9);
  }
}

TEST(LineClipping, FarEndpointsKeepEveryPixel) {
  const std::vector<std::pair<TPoint, TPoint>> lines{
      {{43, -1600000}, {5, 450}},              // a spike top far above, down into the picture
      {{9, 427}, {11, -1600000}},              // a steep rise leaving through the top edge
      {{-900000, 7}, {900001, 2}},             // a long shallow line across
      {{-700001, -700000}, {700000, 700013}},  // nearly diagonal, entering at a corner
      {{1000000, -3}, {-1000000, 12}},         // right to left
      {{6, 1000000}, {7, -1000000}},           // one column change over two million rows
      {{-500000, -499990}, {500000, 500010}},  // misses the picture above its top right
  };
  for (const auto& [from, to] : lines) {
    expectSameAsUnclipped(from, to, 13, 9);
  }
}

}  // namespace
}  // namespace plot
