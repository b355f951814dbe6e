// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Memory layout of a Bitmap: origin at the top left, rows stored top-down, 3 bytes per
// pixel in the order R, G, B, each row padded with zero bytes to a multiple of 4 bytes
// (stride() bytes per row). A QImage of Format_RGB888 can wrap bits() with
// bytesPerLine = stride() without a copy.
// Colours in the interface are packed 0x00BBGGRR: red in the low byte.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot {

// A 24-bit colour packed 0x00BBGGRR.
using Colour = std::uint32_t;

inline constexpr int kBytesPerPixel = 3;

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

// The bytes of a colour in the order they are stored: red, green, blue.
constexpr std::array<std::uint8_t, kBytesPerPixel> bytesOf(Colour colour) {
  return {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
          static_cast<std::uint8_t>(colour >> 16)};
}

inline constexpr Colour clYellow = rgb(255, 255, 0);

// A picture of width × height pixels, 24 bits each, in the layout above.
class Bitmap {
 public:
  // A black picture. Width and height must be positive.
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Bytes from the start of one row to the start of the next.
  std::size_t stride() const { return stride_; }
  std::size_t sizeInBytes() const { return bytes_.size(); }

  std::uint8_t* bits() { return bytes_.data(); }
  const std::uint8_t* bits() const { return bytes_.data(); }
  // First byte of pixel (x, y); the pixel must lie inside the picture.
  std::uint8_t* pixelBytes(int x, int y) { return bytes_.data() + offset(x, y); }
  const std::uint8_t* pixelBytes(int x, int y) const { return bytes_.data() + offset(x, y); }

  bool contains(std::int64_t x, std::int64_t y) const;
  Colour pixel(int x, int y) const;
  void setPixel(int x, int y, Colour colour);

  // Copies every pixel of source 1:1 to the same position, as far as both pictures
  // reach: no scaling, no blending. With equal sizes this picture becomes an exact copy.
  void draw(const Bitmap& source);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t offset(int x, int y) const {
    assert(contains(x, y));
    return static_cast<std::size_t>(y) * stride_ + static_cast<std::size_t>(x) * kBytesPerPixel;
  }

  int width_;
  int height_;
  std::size_t stride_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace plot
