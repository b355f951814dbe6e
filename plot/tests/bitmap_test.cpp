// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/bitmap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

#include "test_support/case_name.h"

namespace plot {
namespace {

// Checks the byte layout of Bitmap and its draw(). The parameterised cases fix the row stride for
// several widths, and the later tests rely on that layout when they read raw bytes through bits().
// The draw tests cover a source of equal size and one that is narrower but taller than the target.
struct StrideCase {
  const char* why;
  int width;
  std::size_t stride;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const StrideCase& row, std::ostream* out) { *out << row.why; }
};

class BitmapStride : public ::testing::TestWithParam<StrideCase> {};

// A row of 2250 pixels takes 6750 bytes, rounded up to 6752. The height of 2 shows that the last
// row is padded as well.
TEST_P(BitmapStride, RowsArePaddedToFourBytes) {
  const Bitmap picture(GetParam().width, 2);
  EXPECT_EQ(picture.stride(), GetParam().stride);
  EXPECT_EQ(picture.sizeInBytes(), 2 * GetParam().stride);
}

INSTANTIATE_TEST_SUITE_P(Widths, BitmapStride,
                         ::testing::Values(StrideCase{"one_pixel_pads_one_byte", 1, 4},
                                           StrideCase{"two_pixels_pad_two_bytes", 2, 8},
                                           StrideCase{"three_pixels_pad_three_bytes", 3, 12},
                                           StrideCase{"four_pixels_fill_twelve_bytes_exactly", 4,
                                                      12},
                                           StrideCase{"picture_width_pads_two_bytes", 2250, 6752}),
                         caseName<StrideCase>);

TEST(Bitmap, ColoursArePackedRedInTheLowByte) {
  EXPECT_EQ(rgb(0x11, 0x22, 0x33), 0x00332211u);
  EXPECT_EQ(clYellow, 0x0000FFFFu);
}

TEST(Bitmap, PixelBytesAreRedGreenBlueAtRowTimesStride) {
  Bitmap picture(3, 2);
  picture.setPixel(2, 1, rgb(10, 20, 30));
  // Row 1 starts after one 12-byte stride and column 2 lies 6 bytes further, so the pixel is at
  // byte 18.
  const std::uint8_t* pixel = picture.bits() + 1 * picture.stride() + 2 * 3;
  EXPECT_EQ(pixel[0], 10);
  EXPECT_EQ(pixel[1], 20);
  EXPECT_EQ(pixel[2], 30);
  EXPECT_EQ(picture.pixel(2, 1), rgb(10, 20, 30));
}

TEST(Bitmap, StartsBlackWithZeroPadding) {
  // Five pixels take 15 of 16 bytes, so each row has a padding byte that only a check of the raw
  // bytes can reach.
  const Bitmap picture(5, 3);
  for (std::size_t i = 0; i < picture.sizeInBytes(); ++i) {
    EXPECT_EQ(picture.bits()[i], 0) << "byte " << i;
  }
}

TEST(Bitmap, DrawOfEqualSizeMakesAnExactCopy) {
  Bitmap source(4, 3);
  source.setPixel(0, 0, rgb(1, 2, 3));
  source.setPixel(3, 2, rgb(250, 251, 252));
  Bitmap target(4, 3);
  // A pixel that is black in the source, to show that draw() overwrites what the target held.
  target.setPixel(1, 1, rgb(9, 9, 9));
  target.draw(source);
  EXPECT_EQ(target, source);
}

// The overlap is columns 0..1 of rows 0..1. The strides differ, 8 bytes against 12, so rows have
// to be copied one by one, and the source's pixel in row 2 has no place in the target.
TEST(Bitmap, DrawOfOtherSizeCopiesTheOverlapOnly) {
  Bitmap source(2, 3);
  source.setPixel(1, 0, rgb(1, 2, 3));
  source.setPixel(1, 2, rgb(4, 5, 6));
  Bitmap target(3, 2);
  target.setPixel(2, 1, rgb(7, 8, 9));
  target.setPixel(0, 1, rgb(7, 8, 9));
  target.draw(source);
  EXPECT_EQ(target.pixel(1, 0), rgb(1, 2, 3));
  EXPECT_EQ(target.pixel(0, 1), rgb(0, 0, 0)) << "copied from the source";
  EXPECT_EQ(target.pixel(2, 1), rgb(7, 8, 9)) << "outside the source: kept";
}

}  // namespace
}  // namespace plot
