// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The run-length packed form of a built-in picture. tools/pack_picture makes it from the
// shipped PNG at build time, and the window unpacks it at start, as runs or straight into a
// plot::Bitmap, so that no PNG row filtering or inflating runs then. Every number is little-endian:
//   "VCP1"                       magic
//   u16 width, u16 height        [px], each at least 1
//   then per row, top to bottom:
//     u16 runs                   0: the row repeats the row above (never for the first row)
//     runs × { u16 length, u8 red, u8 green, u8 blue }, the lengths summing to the width
// Nothing follows the last row. Plain C++: the packer runs without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plot/bitmap.h"
#include "plot/run_length_picture.h"

namespace ui {

// Rows of 24-bit pixels in the order R, G, B, top-down, `stride` bytes apart.
struct PictureRows {
  int width;
  int height;
  std::size_t stride;
  const std::uint8_t* bytes;
};

// The packed form of `rows`; empty when a side is not within 1..65535 pixels.
std::vector<std::uint8_t> packPicture(const PictureRows& rows);

// The picture `packed` holds, or nothing when it is not a whole, well-formed packed picture.
std::optional<plot::RunLengthPicture> unpackRunLengthPicture(std::span<const std::uint8_t> packed);
// The same picture as a bitmap.
std::optional<plot::Bitmap> unpackPicture(std::span<const std::uint8_t> packed);

}  // namespace ui
