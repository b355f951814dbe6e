// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/boundary_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <ostream>
#include <random>
#include <vector>

#include "char_picture.h"
#include "test_support/case_name.h"

namespace plot {
namespace {

using test::bitmapFrom;
using test::CharPicture;
using test::charsOf;
using test::kGrey;

// Checks boundaryFill in three ways: hand-drawn pictures with expected results, random pictures
// compared with a slow reference, and one large maze. A table row goes through bitmapFrom, is
// filled in place and read back with charsOf, so both the comparison and its failure message are
// in characters. The random test runs referenceFill on a copy of the same picture and compares the
// two results in the same way. All three use yellow as the boundary and grey as the brush.
struct FillCase {
  // Becomes the test's name through caseName, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* why;
  CharPicture before;
  std::vector<TPoint> seeds;
  CharPicture after;  // brush grey '*', boundary yellow '#'
  // GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed
  // as a dump of its bytes.
  friend void PrintTo(const FillCase& row, std::ostream* out) { *out << row.why; }
};

class BoundaryFillRule : public ::testing::TestWithParam<FillCase> {};

TEST_P(BoundaryFillRule, PaintsTheAreaAroundTheSeeds) {
  Bitmap picture = bitmapFrom(GetParam().before);
  boundaryFill(picture, GetParam().seeds, clYellow, kGrey);
  // A pixel painted in a colour outside the legend reads back as '?', which no expected picture
  // contains, so it fails here too.
  EXPECT_EQ(charsOf(picture), GetParam().after);
}

// Each picture is written one row per line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pictures, BoundaryFillRule,
    ::testing::Values(
        FillCase{"does_not_pass_a_diagonal_step",
                 {"...#..",
                  "..#...",
                  ".#....",
                  "#....."},
                 {{0, 0}},
                 {"***#..",
                  "**#...",
                  "*#....",
                  "#....."}},
        FillCase{"stops_at_the_picture_edges",
                 {"......",
                  "......"},
                 {{2, 1}},
                 {"******",
                  "******"}},
        FillCase{"seed_on_the_boundary_paints_nothing",
                 {"..#..",
                  "..#..",
                  "..#.."},
                 {{2, 1}},
                 {"..#..",
                  "..#..",
                  "..#.."}},
        FillCase{"seed_outside_the_picture_paints_nothing",
                 {"...",
                  "..."},
                 {{3, 0}, {0, -1}},
                 {"...",
                  "..."}},
        FillCase{"enters_every_colour_but_the_boundary",
                 {"r.b#.",
                  "*.r#.",
                  "b*.#r"},
                 {{0, 0}},
                 {"***#.",
                  "***#.",
                  "***#r"}},
        FillCase{"passes_through_pixels_already_of_the_brush_colour",
                 {".#...",
                  ".#***",
                  ".**.#",
                  "##.#."},
                 {{4, 0}},
                 {"*#***",
                  "*#***",
                  "****#",
                  "##*#."}},
        FillCase{"winds_down_and_back_up_through_a_comb",
                 {".#...#...",
                  ".#.#.#.#.",
                  ".#.#.#.#.",
                  "...#...#.",
                  "########.",
                  ".#..#..#.",
                  "....#..##"},
                 {{0, 0}},
                 {"*#***#***",
                  "*#*#*#*#*",
                  "*#*#*#*#*",
                  "***#***#*",
                  "########*",
                  ".#..#..#*",
                  "....#..##"}},
        FillCase{"turns_back_around_a_spiral",
                 {".........",
                  ".#######.",
                  ".#.....#.",
                  ".#.###.#.",
                  ".#.#.#.#.",
                  ".#...#.#.",
                  ".#####.#.",
                  ".......#."},
                 {{4, 4}},
                 {"*********",
                  "*#######*",
                  "*#*****#*",
                  "*#*###*#*",
                  "*#*#*#*#*",
                  "*#***#*#*",
                  "*#####*#*",
                  "*******#*"}},
        FillCase{"seeds_in_two_areas_fill_both",
                 {"..#..",
                  "..#..",
                  ".#.#."},
                 {{0, 0}, {4, 2}},
                 {"**#**",
                  "**#**",
                  "*#.#*"}},
        FillCase{"second_seed_in_the_filled_area_changes_nothing",
                 {"..#..",
                  "..#..",
                  "..#.."},
                 {{0, 0}, {1, 2}},
                 {"**#..",
                  "**#..",
                  "**#.."}}),
    caseName<FillCase>);
// clang-format on

// The fill rule carried out one pixel at a time: a breadth-first walk over side
// neighbours that never enters a boundary pixel, seed after seed on the current picture.
void referenceFill(Bitmap& picture, const std::vector<TPoint>& seeds, Colour boundary,
                   Colour brush) {
  for (const TPoint seed : seeds) {
    // The bounds test comes first because pixel() may only be asked about a position inside the
    // picture. A seed that fails either test is skipped and the next one still gets its turn.
    if (!picture.contains(seed.X, seed.Y) || picture.pixel(seed.X, seed.Y) == boundary) {
      continue;
    }
    // Visited pixels are tracked apart from their colour: the picture may hold brush-coloured
    // pixels before the fill, and taking those as done would stop the walk at them. The flags
    // start afresh for each seed, so a second seed walks again through an area the first one
    // painted.
    std::vector<bool> reached(static_cast<std::size_t>(picture.width() * picture.height()));
    std::deque<TPoint> queue{seed};
    // Pixels are marked when queued, not when taken out, so one reached from two sides enters the
    // queue once.
    reached[static_cast<std::size_t>(seed.Y * picture.width() + seed.X)] = true;
    while (!queue.empty()) {
      const TPoint p = queue.front();
      queue.pop_front();
      picture.setPixel(p.X, p.Y, brush);
      for (const TPoint n : std::array<TPoint, 4>{
               {{p.X - 1, p.Y}, {p.X + 1, p.Y}, {p.X, p.Y - 1}, {p.X, p.Y + 1}}}) {
        // May be meaningless for a neighbour outside the picture: with a width of 5, (5, 0) gives
        // 5, the index of (0, 1), and (-1, 0) wraps to a huge value. It is therefore used only
        // after contains() has accepted the neighbour.
        const auto index = static_cast<std::size_t>(n.Y * picture.width() + n.X);
        if (picture.contains(n.X, n.Y) && !reached[index] && picture.pixel(n.X, n.Y) != boundary) {
          reached[index] = true;
          queue.push_back(n);
        }
      }
    }
  }
}

TEST(BoundaryFill, EqualsThePixelByPixelRuleOnRandomPictures) {
  // The fixed seed gives the same pictures on each run of one build, so a failing round can be
  // repeated.
  std::mt19937 generator(14122026);
  // The order matches the weights of `pick` below: out of 21, black 10, yellow 8, grey 2 and red
  // 1. The few grey pixels test that the fill passes through its own brush colour.
  const std::array<Colour, 4> colours{rgb(0, 0, 0), clYellow, kGrey, rgb(255, 0, 0)};
  for (int round = 0; round < 400; ++round) {
    // Widths run from 1 to 23 and heights from 1 to 17, so pictures of a single row, column or
    // pixel can occur.
    Bitmap picture(1 + static_cast<int>(generator() % 23), 1 + static_cast<int>(generator() % 17));
    // boundary about two pixels in five: open areas that branch and close off
    std::discrete_distribution<std::size_t> pick{10, 8, 2, 1};
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, y, colours[pick(generator)]);
      }
    }
    // Columns run from -1 to 23 and rows from -1 to 17, one step beyond the largest picture on
    // each side, so some seeds fall outside. The cast comes before the subtraction because the
    // generator's result is unsigned and 0 - 1 would wrap.
    const std::vector<TPoint> seeds{{static_cast<std::int32_t>(generator() % 25) - 1,
                                     static_cast<std::int32_t>(generator() % 19) - 1},
                                    {static_cast<std::int32_t>(generator() % 25) - 1,
                                     static_cast<std::int32_t>(generator() % 19) - 1}};
    // Copied before either fill runs, so that both start from the same pixels.
    Bitmap expected = picture;
    referenceFill(expected, seeds, clYellow, kGrey);
    boundaryFill(picture, seeds, clYellow, kGrey);
    ASSERT_EQ(charsOf(picture), charsOf(expected)) << "round " << round;
  }
}

// One-pixel walls with gaps alternately at the bottom and the top: a single corridor of
// a million pixels that doubles back on itself 500 times.
TEST(BoundaryFill, FillsAMillionPixelSerpentineWithoutRecursion) {
  // Odd, so that the walls in columns 1, 3, ... 999 have a corridor on both sides, the last one in
  // column 1000.
  constexpr int kSize = 1001;
  Bitmap picture(kSize, kSize);
  for (int x = 1; x < kSize; x += 2) {
    // Column 1 gives 1 / 2 = 0, even, so its gap is in the bottom row 1000; column 3 gives 1, so
    // its gap is in row 0; column 5 is open at the bottom again.
    const int gap = (x / 2) % 2 == 0 ? kSize - 1 : 0;
    for (int y = 0; y < kSize; ++y) {
      if (y != gap) {
        picture.setPixel(x, y, clYellow);
      }
    }
  }
  const std::array<TPoint, 1> seed{{{0, 0}}};
  boundaryFill(picture, seed, clYellow, kGrey);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Same gap rule as in the construction, so the gaps count as corridor and must be grey.
      // Column 1000 can turn grey only if the fill has come through all 500 gaps.
      const bool wall = x % 2 == 1 && y != ((x / 2) % 2 == 0 ? kSize - 1 : 0);
      ASSERT_EQ(picture.pixel(x, y), wall ? clYellow : kGrey) << "pixel (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace plot
