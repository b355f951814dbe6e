// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One bit per pixel of a picture: which pixels belong to a set (the boundary of a fill, the
// area it reached). Rows are whole 64-bit words, so that a row's runs are found a word at a
// time; bit x % 64 of word x / 64 stands for column x, and the bits past the width stay 0.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plot {

// The bits of a mask's word, one per column.
inline constexpr int kMaskWordBits = 64;

// The first column in x..last of a row whose bit is set in `bits(word)`, the bits a rule
// makes of the row's word `word` (bit x % 64 of word x / 64 stands for column x); or last + 1.
// Several masks' rows can be searched at once this way, a word at a time.
template <class Bits>
int nextSetIn(int x, int last, Bits bits) {
  if (x > last) {
    return last + 1;
  }
  constexpr std::size_t kWordBits = kMaskWordBits;
  const std::size_t end = static_cast<std::size_t>(last) / kWordBits;
  std::size_t word = static_cast<std::size_t>(x) / kWordBits;
  std::uint64_t found = bits(word) & (~std::uint64_t{0} << static_cast<std::size_t>(x) % kWordBits);
  while (found == 0 && word < end) {
    ++word;
    found = bits(word);
  }
  if (found == 0) {
    return last + 1;
  }
  const int column = static_cast<int>(word) * kMaskWordBits + std::countr_zero(found);
  return std::min(column, last + 1);
}

class PixelMask {
 public:
  static constexpr int kBitsPerWord = kMaskWordBits;

  // An empty mask. Width and height must be positive.
  PixelMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t wordsPerRow() const { return wordsPerRow_; }
  // The words of row y, wordsPerRow() of them.
  const std::uint64_t* row(int y) const { return words_.data() + rowStart(y); }

  bool contains(std::int64_t x, std::int64_t y) const;
  // Empties the mask.
  void clear();
  bool test(int x, int y) const;
  void set(int x, int y);
  // Sets the pixels left..right of row y, both included (left ≤ right).
  void setRun(int left, int right, int y);

  // The first set pixel of row y in x..last, or last + 1.
  int nextSet(int x, int last, int y) const;
  // The first pixel of row y in x..last that is not set, or last + 1.
  int nextClear(int x, int last, int y) const;
  // The last set pixel of row y in 0..x, or −1.
  int previousSet(int x, int y) const;

 private:
  std::size_t rowStart(int y) const { return static_cast<std::size_t>(y) * wordsPerRow_; }
  // The first pixel in x..last whose bit, with every word of row y flipped by `flip`, is
  // set; or last + 1.
  int nextWith(int x, int last, int y, std::uint64_t flip) const;

  int width_;
  int height_;
  std::size_t wordsPerRow_;
  std::vector<std::uint64_t> words_;
};

}  // namespace plot
