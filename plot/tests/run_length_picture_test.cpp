// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture kept as runs gives back exactly its pixels, whole or in part, and refuses rows
// that do not fill its width; its packed form is as documented, gives back every pixel and is
// refused when damaged.

#include "plot/run_length_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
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

// The first two rows of kPicture are equal, so the rebuilt bitmap has to contain a repeated row as
// well as rows of their own. Comparing characters covers each of the 72 pixels.
TEST(RunLengthPicture, GivesBackTheBitmapItWasMadeOf) {
  const RunLengthPicture runs = RunLengthPicture::of(bitmapFrom(kPicture));
  EXPECT_EQ(runs.width(), 12);
  EXPECT_EQ(runs.height(), 6);
  EXPECT_EQ(charsOf(runs.toBitmap()), kPicture);
}

// Tries each pair left <= end in each row, so a part may start or stop inside a run, on a run's
// edge, or be empty (left == end).
TEST(RunLengthPicture, CopiesAnyPartOfARowInEitherPixelForm) {
  const Bitmap bitmap = bitmapFrom(kPicture);
  const RunLengthPicture runs = RunLengthPicture::of(bitmap);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int left = 0; left <= bitmap.width(); ++left) {
      for (int end = left; end <= bitmap.width(); ++end) {
        // One byte more than the pixels need: it catches a write past the end, and it keeps the
        // buffer non-empty when left == end.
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
          // The 32-bit form is opaque alpha, then red, green and blue from the top byte down:
          // bytes 255, 0, 0 become 0xFFFF0000. An opaque pixel written too far cannot pass for the
          // guard word 0x55, whose alpha is 0.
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
  // The width is 3. The first two rows add up to 2 and 4, but the empty run (0 + 3) and the
  // negative one (-1 + 4) add up to exactly 3, so checking the sum alone would accept them; each
  // run's length has to be checked too.
  const std::vector<Case> cases{
      {"short of the width", {{2, clYellow}}},
      {"past the width", {{2, clYellow}, {2, clYellow}}},
      {"an empty run", {{0, clYellow}, {3, clYellow}}},
      {"a negative run", {{-1, clYellow}, {4, clYellow}}},
      {"no runs", {}},
  };
  for (const Case& c : cases) {
    RunLengthPicture runs(3);
    // A valid grey row goes in first, so that the comparison below shows a refused row leaves
    // earlier rows alone and adds nothing of its own.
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
      // Compares both ways: a yellow pixel must be set and a pixel of another colour must stay
      // clear.
      EXPECT_EQ(mask.test(x, y),
                kPicture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
          << x << ", " << y;
    }
  }
}

using Bytes = std::vector<std::uint8_t>;

// "VCP1", a 2 × 2 picture: a first row of two red pixels, and a second row repeating it.
const Bytes kTwoRedRows{'V', 'C', 'P', '1', 2, 0, 2, 0, 1, 0, 2, 0, 255, 0, 0, 0, 0};

// Takes the bytes by value, so the shared kTwoRedRows stays intact for the next case. The index is
// not checked and must lie inside the array.
Bytes with(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// Pins the bytes themselves. The round trip below would still pass if save and load changed their
// format together, and files packed earlier would then no longer load.
TEST(PackedRunLengthPicture, IsAsDocumented) {
  EXPECT_EQ(RunLengthPicture::of(bitmapFrom({"rr", "rr"})).save(), kTwoRedRows);
}

TEST(PackedRunLengthPicture, GivesBackEveryPixel) {
  struct Case {
    std::string why;
    CharPicture rows;
  };
  const std::vector<Case> cases{
      {"one pixel", {"b"}},
      {"one run across the row", {"...."}},
      {"every pixel its own run", {"rb.r#"}},
      {"rows repeating the row above, then a new row", {"rr..", "rr..", "rr..", "bb.."}},
      {"a row equal to an earlier row but not to the one above", {"r.b", "b.r", "r.b"}},
      // Five pixels are 15 bytes, so every bitmap row ends in a padding byte that is not packed.
      {"rows with padding", {"rrrrb", ".rrrr"}},
      {"short runs kept as they are, between long ones", kPicture},
  };
  for (const Case& c : cases) {
    const Bitmap picture = bitmapFrom(c.rows);
    // The picture passes through the packed bytes, so a pixel lost in either direction shows up in
    // the comparison with the source bitmap.
    const std::optional<RunLengthPicture> loaded =
        RunLengthPicture::load(RunLengthPicture::of(picture).save());
    ASSERT_TRUE(loaded.has_value()) << c.why;
    EXPECT_EQ(loaded->toBitmap(), picture) << c.why;
  }
}

TEST(PackedRunLengthPicture, DamagedFormIsRefused) {
  // Leaves the second row's two-byte zero, the mark of a repeated row, with one byte only.
  const Bytes cut(kTwoRedRows.begin(), kTwoRedRows.end() - 1);
  Bytes longer = kTwoRedRows;
  longer.push_back(0);
  // Each case changes one thing in a valid form. Offset 3 is the magic's last character, 4 and 6
  // are the low bytes of width and height, 8 is zero for a repeated row, and 10 is the low byte of
  // the run length: in a row 2 wide, 3 runs over and 1 falls short.
  const std::vector<std::pair<std::string, Bytes>> cases{
      {"nothing", {}},
      {"another magic", with(kTwoRedRows, 3, '2')},
      {"width zero", with(kTwoRedRows, 4, 0)},
      {"height zero", with(kTwoRedRows, 6, 0)},
      {"a run of length zero", with(kTwoRedRows, 10, 0)},
      {"a run beyond the row", with(kTwoRedRows, 10, 3)},
      {"runs short of the row", with(kTwoRedRows, 10, 1)},
      {"first row repeating a row above it", with(kTwoRedRows, 8, 0)},
      {"cut short", cut},
      {"bytes after the last row", longer},
  };
  for (const auto& [why, bytes] : cases) {
    EXPECT_FALSE(RunLengthPicture::load(bytes).has_value()) << why;
  }
}

TEST(PackedRunLengthPicture, PictureTooWideIsNotPacked) {
  // 65536 is one more than the packed form's two-byte width can hold; cut to 16 bits it would read
  // as 0. The row itself is accepted, so the limit belongs to save, which answers with an empty
  // vector. The packing tool relies on that to report an error.
  RunLengthPicture wide(65536);
  ASSERT_TRUE(wide.addRow(std::vector<RunLengthPicture::Run>{{65536, test::kGrey}}));
  EXPECT_TRUE(wide.save().empty());
  EXPECT_TRUE(RunLengthPicture(3).save().empty());  // no rows
}

}  // namespace
}  // namespace plot
