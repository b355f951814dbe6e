// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Searches along a row of a pixel mask, across the edges of its 64-bit words.

#include "plot/pixel_mask.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plot {
namespace {

// A 150-pixel row (three words, the last one partly used) with pixels 63..64 and 130 set.
PixelMask sampleMask() {
  PixelMask mask(150, 2);
  mask.setRun(63, 64, 1);
  mask.set(130, 1);
  return mask;
}

struct SearchCase {
  const char* why;
  int from;
  int last;
  int nextSet;
  int nextClear;
  int previousSet;  // searched back from `from`
  friend void PrintTo(const SearchCase& row, std::ostream* out) { *out << row.why; }
};

class PixelMaskSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PixelMaskSearch, FindsTheNearestPixelOfEachKind) {
  const PixelMask mask = sampleMask();
  const SearchCase& c = GetParam();
  EXPECT_EQ(mask.nextSet(c.from, c.last, 1), c.nextSet);
  EXPECT_EQ(mask.nextClear(c.from, c.last, 1), c.nextClear);
  EXPECT_EQ(mask.previousSet(c.from, 1), c.previousSet);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PixelMaskSearch,
    ::testing::Values(
        SearchCase{"run_across_a_word_edge_found_from_the_start", 0, 149, 63, 0, -1},
        SearchCase{"inside_the_run_the_next_clear_pixel_is_in_the_next_word", 63, 149, 63, 65, 63},
        SearchCase{"past_the_run_the_search_crosses_a_whole_empty_word", 65, 149, 130, 65, 64},
        SearchCase{"a_search_ending_before_the_pixel_finds_nothing", 65, 129, 130, 65, 64},
        SearchCase{"the_last_column_of_the_partly_used_word", 149, 149, 150, 149, 130},
        SearchCase{"an_empty_range_returns_its_end", 10, 9, 10, 10, -1}));

TEST(PixelMask, ClearEmptiesEveryRowAndSetRunStaysInItsRow) {
  PixelMask mask = sampleMask();
  mask.setRun(0, 149, 0);
  EXPECT_EQ(mask.nextClear(0, 149, 0), 150);
  EXPECT_FALSE(mask.test(0, 1));
  mask.clear();
  EXPECT_EQ(mask.nextSet(0, 149, 0), 150);
  EXPECT_EQ(mask.nextSet(0, 149, 1), 150);
}

}  // namespace
}  // namespace plot
