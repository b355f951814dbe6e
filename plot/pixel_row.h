// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two forms a row of pixels is written in: 3 bytes a pixel (R, G, B), as a Bitmap stores
// it, and one 32-bit word a pixel, 0xFFRRGGBB, the form screens take without conversion.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plot/bitmap.h"

namespace plot {

// A pixel of the 32-bit form: 0xFFRRGGBB.
using Pixel32 = std::uint32_t;

constexpr Pixel32 toPixel32(Colour colour) {
  const auto bytes = bytesOf(colour);
  return Pixel32{0xFF000000u} | Pixel32{bytes[0]} << 16 | Pixel32{bytes[1]} << 8 |
         Pixel32{bytes[2]};
}

constexpr Colour colourOf(Pixel32 pixel) {
  return rgb(static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
             static_cast<std::uint8_t>(pixel));
}

// The array elements of `pixels` pixels in each form.
constexpr std::size_t unitsFor(const std::uint8_t*, int pixels) {
  return static_cast<std::size_t>(pixels) * kBytesPerPixel;
}
constexpr std::size_t unitsFor(const Pixel32*, int pixels) {
  return static_cast<std::size_t>(pixels);
}

// Writes `count` pixels of `colour` from `out` on and returns the end: one memset where the
// three bytes agree (black, the greys).
inline std::uint8_t* fillPixels(std::uint8_t* out, int count, Colour colour) {
  const auto bytes = bytesOf(colour);
  if (bytes[0] == bytes[1] && bytes[1] == bytes[2]) {
    std::memset(out, bytes[0], unitsFor(out, count));
    return out + unitsFor(out, count);
  }
  for (int pixel = 0; pixel < count; ++pixel, out += kBytesPerPixel) {
    std::memcpy(out, bytes.data(), bytes.size());
  }
  return out;
}

// Eight pixels at a time as one block copy, which the compiler turns into vector stores.
inline Pixel32* fillPixels(Pixel32* out, int count, Pixel32 pixel) {
  constexpr int kBlock = 8;
  if (count >= kBlock) {
    Pixel32 block[kBlock];
    std::fill_n(block, kBlock, pixel);
    for (; count >= kBlock; count -= kBlock, out += kBlock) {
      std::memcpy(out, block, sizeof block);
    }
  }
  return std::fill_n(out, count, pixel);
}

// Writes the `count` pixels from `from` on to `out` and returns the end.
inline std::uint8_t* copyPixels(std::uint8_t* out, const Pixel32* from, int count) {
  for (int pixel = 0; pixel < count; ++pixel, out += kBytesPerPixel) {
    const auto bytes = bytesOf(colourOf(from[pixel]));
    std::memcpy(out, bytes.data(), bytes.size());
  }
  return out;
}

inline Pixel32* copyPixels(Pixel32* out, const Pixel32* from, int count) {
  std::memcpy(out, from, unitsFor(out, count) * sizeof(Pixel32));
  return out + count;
}

// `colour` as fillPixels takes it for a row of the form of `out`.
constexpr Colour inFormOf(const std::uint8_t*, Colour colour) { return colour; }
constexpr Pixel32 inFormOf(const Pixel32*, Colour colour) { return toPixel32(colour); }

}  // namespace plot
