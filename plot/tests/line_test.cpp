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
#include <string>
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

// A traced polyline as rows of characters: '#' where a pixel was handed out, '.' elsewhere.
CharPicture tracedChars(const std::vector<TPoint>& points, int width, int height,
                        LinePattern pattern) {
  std::vector<TPoint> pixels;
  tracePolyline(points, {0, 0, width, height}, pattern, pixels);
  CharPicture rows(static_cast<std::size_t>(height),
                   std::string(static_cast<std::size_t>(width), '.'));
  for (const TPoint pixel : pixels) {
    rows[static_cast<std::size_t>(pixel.Y)][static_cast<std::size_t>(pixel.X)] = '#';
  }
  return rows;
}

struct PolylineCase {
  const char* why;
  std::vector<TPoint> points;
  LinePattern pattern;
  CharPicture expected;  // worked out by hand: pixel k along the line is drawn when k mod 3 < 2
  friend void PrintTo(const PolylineCase& row, std::ostream* out) { *out << row.why; }
};

class PolylineRule : public ::testing::TestWithParam<PolylineCase> {};

TEST_P(PolylineRule, DrawsExactlyTheExpectedPixels) {
  const PolylineCase& row = GetParam();
  EXPECT_EQ(tracedChars(row.points, static_cast<int>(row.expected.front().size()),
                        static_cast<int>(row.expected.size()), row.pattern),
            row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PolylineRule,
    ::testing::Values(
        PolylineCase{"solid_includes_the_last_point",
                     {{0, 0}, {4, 0}, {4, 2}},
                     {0, 0},
                     {"#####", "....#", "....#"}},
        PolylineCase{"dashes_from_the_first_point", {{0, 0}, {9, 0}}, {2, 1}, {"##.##.##.#"}},
        PolylineCase{"dashes_run_on_round_a_corner",
                     {{0, 0}, {4, 0}, {4, 3}},
                     {2, 1},
                     {"##.##", ".....", "....#", "....#"}},
        PolylineCase{"dashes_counted_outside_the_picture", {{-4, 0}, {6, 0}}, {2, 1}, {"#.##.#"}},
        PolylineCase{"a_single_point", {{1, 1}}, {2, 1}, {"...", ".#.", "..."}},
        PolylineCase{"no_points", {}, {0, 0}, {"..."}}),
    caseName<PolylineCase>);

// The plain rasterisation of a patterned polyline: each segment's pixels in turn, numbered
// along the whole line, kept when the pattern draws them and they fall inside the area.
std::vector<TPoint> unclippedPolyline(const std::vector<TPoint>& points, const PixelArea& area,
                                      LinePattern pattern) {
  std::vector<TPoint> pixels;
  std::int64_t along = 0;
  const auto keep = [&](std::int64_t x, std::int64_t y) {
    const bool drawn = pattern.off == 0 || along % (pattern.on + pattern.off) < pattern.on;
    if (drawn && x >= area.left && x < area.left + area.width && y >= area.top &&
        y < area.top + area.height) {
      pixels.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    ++along;
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::int64_t dx = std::int64_t{points[i + 1].X} - points[i].X;
    const std::int64_t dy = std::int64_t{points[i + 1].Y} - points[i].Y;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    for (std::int64_t k = 0; k < steps; ++k) {
      const auto offset = [&](std::int64_t d) {
        const std::int64_t magnitude = (2 * k * std::llabs(d) + steps) / (2 * steps);
        return d < 0 ? -magnitude : magnitude;
      };
      keep(points[i].X + offset(dx), points[i].Y + offset(dy));
    }
  }
  if (!points.empty()) {
    keep(points.back().X, points.back().Y);
  }
  return pixels;
}

// Random polylines around a small picture or a part of it, and ones that leave it by a million
// pixels and come back, as a steep curve's spike does: the pixels and the pattern's phase where
// the line comes back are the plain rasterisation's.
TEST(PolylineClipping, KeepsEveryPixelAndThePatternsPhase) {
  const std::vector<PixelArea> areas{{0, 0, 13, 9}, {4, 3, 6, 5}, {-7, -2, 5, 30}};
  std::mt19937 generator(20270104);
  std::uniform_int_distribution<std::int32_t> coordinate(-30, 30);
  const std::vector<LinePattern> patterns{{0, 0}, {8, 4}, {2, 3}};
  for (int i = 0; i < 300; ++i) {
    std::vector<TPoint> points(6);
    for (TPoint& point : points) {
      point = {coordinate(generator), coordinate(generator)};
    }
    const LinePattern pattern = patterns[static_cast<std::size_t>(i) % patterns.size()];
    for (const PixelArea& area : areas) {
      std::vector<TPoint> traced;
      tracePolyline(points, area, pattern, traced);
      EXPECT_EQ(traced, unclippedPolyline(points, area, pattern)) << "polyline " << i;
    }
  }
  const std::vector<std::vector<TPoint>> spikes{
      {{0, 5}, {1, 7}, {2, -1600000}, {3, 6}, {12, 2}},
      {{-1000001, 4}, {5, 5}, {6, 1000000}, {7, 8}},
  };
  for (const std::vector<TPoint>& points : spikes) {
    for (const LinePattern pattern : patterns) {
      for (const PixelArea& area : areas) {
        std::vector<TPoint> traced;
        tracePolyline(points, area, pattern, traced);
        EXPECT_EQ(traced, unclippedPolyline(points, area, pattern));
      }
    }
  }
}

}  // namespace
}  // namespace plot
