// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture kept as runs gives back exactly its pixels, whole or in part, and refuses rows
// that do not fill its width.

#include "plot/run_length_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "char_picture.h"

namespace plot {
namespace {

using test::bitmapFrom;
using test::CharPicture;
using test::charsOf;

// Short runs alone, a long run alone, and a long run between stretches of short ones.
const CharPicture kPicture{
    "..##**rb..##", "..##**rb..##", "r.b.#*.#r.b.", "************", "rb.#########", "r#########.b",
};

TEST(RunLengthPicture, GivesBackTheBitmapItWasMadeOf) {
  const RunLengthPicture runs = RunLengthPicture::of(bitmapFrom(kPicture));
  EXPECT_EQ(runs.width(), 12);
  EXPECT_EQ(runs.height(), 6);
  EXPECT_EQ(charsOf(runs.toBitmap()), kPicture);
}

TEST(RunLengthPicture, CopiesAnyPartOfARowInEitherPixelForm) {
  const Bitmap bitmap = bitmapFrom(kPicture);
  const RunLengthPicture runs = RunLengthPicture::of(bitmap);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int left = 0; left <= bitmap.width(); ++left) {
      for (int end = left; end <= bitmap.width(); ++end) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(end - left) * kBytesPerPixel + 1,
                                      0x55);
        runs.copyRow(y, left, end, row.data());
        for (int x = left; x < end; ++x) {
          ASSERT_TRUE(std::equal(bitmap.pixelBytes(x, y), bitmap.pixelBytes(x, y) + kBytesPerPixel,
                                 row.begin() + (x - left) * kBytesPerPixel))
              << x << ", " << y;
        }
        ASSERT_EQ(row.back(), 0x55) << "written past column " << end - 1;
        std::vector<Pixel32> words(static_cast<std::size_t>(end - left) + 1, 0x55);
        runs.copyRow(y, left, end, words.data());
        for (int x = left; x < end; ++x) {
          const std::uint8_t* pixel = bitmap.pixelBytes(x, y);
          ASSERT_EQ(words[static_cast<std::size_t>(x - left)],
                    0xFF000000u | Pixel32{pixel[0]} << 16 | Pixel32{pixel[1]} << 8 | pixel[2])
              << x << ", " << y;
        }
        ASSERT_EQ(words.back(), 0x55u) << "written past column " << end - 1;
      }
    }
  }
}

TEST(RunLengthPicture, RepeatedRowEqualsTheRowAbove) {
  RunLengthPicture runs(3);
  const std::vector<RunLengthPicture::Run> row{{1, clYellow}, {2, test::kGrey}};
  ASSERT_TRUE(runs.addRow(row));
  runs.repeatRow();
  EXPECT_EQ(charsOf(runs.toBitmap()), (CharPicture{"#**", "#**"}));
}

TEST(RunLengthPicture, RefusesRowsThatDoNotFillTheWidth) {
  struct Case {
    std::string why;
    std::vector<RunLengthPicture::Run> runs;
  };
  const std::vector<Case> cases{
      {"short of the width", {{2, clYellow}}},
      {"past the width", {{2, clYellow}, {2, clYellow}}},
      {"an empty run", {{0, clYellow}, {3, clYellow}}},
      {"a negative run", {{-1, clYellow}, {4, clYellow}}},
      {"no runs", {}},
  };
  for (const Case& c : cases) {
    RunLengthPicture runs(3);
    ASSERT_TRUE(runs.addRow(std::vector<RunLengthPicture::Run>{{3, test::kGrey}}));
    EXPECT_FALSE(runs.addRow(c.runs)) << c.why;
    EXPECT_EQ(runs, RunLengthPicture::of(bitmapFrom({"***"}))) << c.why << ": the picture changed";
  }
}

TEST(RunLengthPicture, MarksExactlyThePixelsOfAColour) {
  const RunLengthPicture runs = RunLengthPicture::of(bitmapFrom(kPicture));
  PixelMask mask(12, 6);
  runs.markColour(clYellow, mask);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(mask.test(x, y),
                kPicture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
          << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace plot
