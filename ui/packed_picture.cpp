// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/packed_picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace ui {

namespace {

// Packs a picture into a compact byte string and reads it back. The bytes are the mark below,
// width and height, then for each row a run count followed by its runs, each a length and one
// pixel; a count of 0 repeats the row above. Numbers take 16 bits, low byte first. packPicture()
// writes this form, and unpackRunLengthPicture() reads it through Reader, giving up at the first
// thing that does not fit. Writer and reader must change together.
constexpr std::array<std::uint8_t, 4> kMagic{'V', 'C', 'P', '1'};
constexpr int kLargestSide = std::numeric_limits<std::uint16_t>::max();  // [px]

// Writes the low byte first: 300 becomes 44, 1. Higher bits would be lost, but sides are limited
// to kLargestSide, and run lengths and counts cannot exceed the width.
void appendU16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Appends one row as runs of equal pixels, led by their count.
void appendRuns(std::vector<std::uint8_t>& out, const std::uint8_t* row, int width) {
  // The count is known only after the row is done, so two bytes are reserved and filled in at the
  // end. An index is kept, not a pointer, because the vector may move as it grows. A row of pixels
  // A A B becomes count 2, then 2 A, then 1 B. As the width is at least 1, a count written here is
  // never 0, which leaves 0 free for repeated rows.
  const std::size_t countAt = out.size();
  appendU16(out, 0);
  std::size_t runs = 0;
  for (int x = 0; x < width;) {
    const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * plot::kBytesPerPixel;
    int length = 1;
    while (x + length < width &&
           std::memcmp(pixel, pixel + static_cast<std::size_t>(length) * plot::kBytesPerPixel,
                       plot::kBytesPerPixel) == 0) {
      ++length;
    }
    appendU16(out, static_cast<std::size_t>(length));
    out.insert(out.end(), pixel, pixel + plot::kBytesPerPixel);
    ++runs;
    x += length;
  }
  out[countAt] = static_cast<std::uint8_t>(runs & 0xFFu);
  out[countAt + 1] = static_cast<std::uint8_t>(runs >> 8);
}

// Reads the packed bytes front to back; every read fails once the bytes run out.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return position_ == bytes_.size(); }

  std::optional<int> u16() {
    const std::uint8_t* bytes = take(2);
    if (bytes == nullptr) {
      return std::nullopt;
    }
    return bytes[0] | bytes[1] << 8;
  }

  // The next `count` bytes, or null when fewer are left.
  const std::uint8_t* take(std::size_t count) {
    // position_ never passes the size, so this subtraction cannot wrap, whereas position_ + count
    // could for a huge count. A failed take leaves the position where it was.
    if (bytes_.size() - position_ < count) {
      return nullptr;
    }
    const std::uint8_t* taken = bytes_.data() + position_;
    position_ += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Adds the row of `runs` runs that follow to `picture`; false when they do not cover the row
// exactly.
bool unpackRow(Reader& reader, int runs, plot::RunLengthPicture& picture,
               std::vector<plot::RunLengthPicture::Run>& row) {
  row.clear();
  for (int run = 0; run < runs; ++run) {
    const std::optional<int> length = reader.u16();
    const std::uint8_t* colour = reader.take(plot::kBytesPerPixel);
    if (!length || colour == nullptr) {
      return false;
    }
    row.push_back({*length, plot::rgb(colour[0], colour[1], colour[2])});
  }
  return picture.addRow(row);
}

}  // namespace

std::vector<std::uint8_t> packPicture(const PictureRows& rows) {
  // An empty result means the sides do not fit the format; a packed picture is never empty, since
  // it starts with the mark and the sides.
  if (rows.width < 1 || rows.width > kLargestSide || rows.height < 1 ||
      rows.height > kLargestSide) {
    return {};
  }
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  appendU16(out, static_cast<std::size_t>(rows.width));
  appendU16(out, static_cast<std::size_t>(rows.height));
  const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * plot::kBytesPerPixel;
  for (int y = 0; y < rows.height; ++y) {
    const std::uint8_t* row = rows.bytes + static_cast<std::size_t>(y) * rows.stride;
    // The first row has none above it to compare with. Only the pixel bytes are compared, because
    // padding up to the stride may differ between rows that look the same.
    if (y > 0 && std::memcmp(row, row - rows.stride, rowBytes) == 0) {
      appendU16(out, 0);
    } else {
      appendRuns(out, row, rows.width);
    }
  }
  return out;
}

std::optional<plot::RunLengthPicture> unpackRunLengthPicture(std::span<const std::uint8_t> packed) {
  Reader reader(packed);
  const std::uint8_t* magic = reader.take(kMagic.size());
  if (magic == nullptr || !std::equal(kMagic.begin(), kMagic.end(), magic)) {
    return std::nullopt;
  }
  const std::optional<int> width = reader.u16();
  const std::optional<int> height = reader.u16();
  if (!width || !height || *width == 0 || *height == 0) {
    return std::nullopt;
  }
  plot::RunLengthPicture picture(*width);
  std::vector<plot::RunLengthPicture::Run> row;
  for (int y = 0; y < *height; ++y) {
    const std::optional<int> runs = reader.u16();
    // The first row cannot repeat a row above it, so a count of 0 is refused there.
    if (!runs || (*runs == 0 && y == 0)) {
      return std::nullopt;
    }
    if (*runs == 0) {
      picture.repeatRow();
    } else if (!unpackRow(reader, *runs, picture, row)) {
      return std::nullopt;
    }
  }
  // Bytes left over after the last row mean that the data does not match its stated height, so the
  // whole picture is refused.
  if (!reader.atEnd()) {
    return std::nullopt;
  }
  return picture;
}

// Goes through the run-length form, so the checks exist in one place and pixels are laid out only
// once all rows have passed.
std::optional<plot::Bitmap> unpackPicture(std::span<const std::uint8_t> packed) {
  const std::optional<plot::RunLengthPicture> picture = unpackRunLengthPicture(packed);
  if (!picture) {
    return std::nullopt;
  }
  return picture->toBitmap();
}

}  // namespace ui
