// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace plot {

namespace {

// Keeps an image's pixels in one block of bytes, each row padded to a multiple of four bytes.
// Single pixels are read and written through their byte position, and draw copies another bitmap
// over this one from the shared corner (0, 0).
constexpr std::size_t kRowAlignment = 4;  // [bytes]

std::size_t paddedRowBytes(int width) {
  const std::size_t used = static_cast<std::size_t>(width) * kBytesPerPixel;
  // Rounds up in whole numbers: 15 used bytes give 18 / 4 * 4 = 16, and 16 stay 16.
  return (used + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      stride_(paddedRowBytes(width)),
      bytes_(stride_ * static_cast<std::size_t>(height)) {
  assert(width > 0 && height > 0);
}

// Takes 64-bit coordinates, so a position beyond the range of int can be tested before it is
// narrowed.
bool Bitmap::contains(std::int64_t x, std::int64_t y) const {
  return x >= 0 && x < width_ && y >= 0 && y < height_;
}

Colour Bitmap::pixel(int x, int y) const {
  const std::uint8_t* p = pixelBytes(x, y);
  return rgb(p[0], p[1], p[2]);
}

void Bitmap::setPixel(int x, int y, Colour colour) {
  const auto bytes = bytesOf(colour);
  std::memcpy(pixelBytes(x, y), bytes.data(), bytes.size());
}

void Bitmap::draw(const Bitmap& source) {
  // Equal sizes mean equal strides, so one copy covers all rows with their padding.
  if (source.width_ == width_ && source.height_ == height_) {
    std::memcpy(bytes_.data(), source.bytes_.data(), bytes_.size());
    return;
  }
  // Only the overlap is copied, row by row since the strides may differ; pixels of this bitmap
  // outside it keep their colour.
  const std::size_t rowBytes =
      static_cast<std::size_t>(std::min(width_, source.width_)) * kBytesPerPixel;
  for (int y = 0; y < std::min(height_, source.height_); ++y) {
    std::memcpy(pixelBytes(0, y), source.pixelBytes(0, y), rowBytes);
  }
}

}  // namespace plot
