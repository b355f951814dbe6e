// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/pixel_mask.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace plot {

namespace {

// Stores and searches pixels as bits of 64-bit words, handling whole words at once where a run or
// a search spans them. Writes only OR bits in, so pixels already set stay set until clear() zeroes
// the words. Both forward searches share nextWith, while the backward search scans the words
// itself. The writes and test() assert their coordinates; the searches don't check the row or the
// upper column, so callers must keep these inside the mask.
constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

std::size_t wordOf(int x) { return static_cast<std::size_t>(x) / PixelMask::kBitsPerWord; }
int bitOf(int x) { return x % PixelMask::kBitsPerWord; }

// The bits from..to of a word, both included (0 ≤ from ≤ to < 64).
std::uint64_t bitsBetween(int from, int to) {
  // For 3..5 the right shift by 58 keeps bits 0..5 and the left shift by 3 drops bits 0..2,
  // leaving 0b111000. Neither shift reaches 64, which would be undefined, even for 0..63.
  return (kAllBits >> (PixelMask::kBitsPerWord - 1 - to)) & (kAllBits << from);
}

}  // namespace

// Rounds the row up to whole words: 65 columns give (65 + 63) / 64 = 2. words_ is sized from
// wordsPerRow_, so that member must stay declared before it.
PixelMask::PixelMask(int width, int height)
    : width_(width),
      height_(height),
      wordsPerRow_((static_cast<std::size_t>(width) + kBitsPerWord - 1) / kBitsPerWord),
      words_(wordsPerRow_ * static_cast<std::size_t>(height)) {
  assert(width > 0 && height > 0);
}

bool PixelMask::contains(std::int64_t x, std::int64_t y) const {
  return x >= 0 && x < width_ && y >= 0 && y < height_;
}

void PixelMask::clear() { std::fill(words_.begin(), words_.end(), std::uint64_t{0}); }

bool PixelMask::test(int x, int y) const {
  assert(contains(x, y));
  return (row(y)[wordOf(x)] >> bitOf(x) & 1U) != 0;
}

void PixelMask::set(int x, int y) {
  assert(contains(x, y));
  words_[rowStart(y) + wordOf(x)] |= std::uint64_t{1} << bitOf(x);
}

void PixelMask::setRun(int left, int right, int y) {
  assert(contains(left, y) && contains(right, y) && left <= right);
  std::uint64_t* words = words_.data() + rowStart(y);
  const std::size_t first = wordOf(left);
  const std::size_t last = wordOf(right);
  if (first == last) {
    words[first] |= bitsBetween(bitOf(left), bitOf(right));
    return;
  }
  // For columns 60..130 this sets bits 60..63 of word 0, the fill covers word 1, and the last line
  // sets bits 0..2 of word 2. With neighbouring words the fill is empty.
  words[first] |= bitsBetween(bitOf(left), kBitsPerWord - 1);
  std::fill(words + first + 1, words + last, kAllBits);
  words[last] |= bitsBetween(0, bitOf(right));
}

// Flipping with all ones turns clear pixels into set bits. The unused bits past the width then
// look set too, but nextSetIn caps its answer at last + 1.
int PixelMask::nextWith(int x, int last, int y, std::uint64_t flip) const {
  const std::uint64_t* words = row(y);
  return nextSetIn(x, last, [words, flip](std::size_t word) { return words[word] ^ flip; });
}

int PixelMask::nextSet(int x, int last, int y) const { return nextWith(x, last, y, 0); }

int PixelMask::nextClear(int x, int last, int y) const { return nextWith(x, last, y, kAllBits); }

int PixelMask::previousSet(int x, int y) const {
  // Must come before wordOf, which would turn a negative column into a huge index.
  if (x < 0) {
    return -1;
  }
  const std::uint64_t* words = row(y);
  auto word = static_cast<std::ptrdiff_t>(wordOf(x));
  std::uint64_t bits = words[word] & bitsBetween(0, bitOf(x));
  while (bits == 0 && word > 0) {
    --word;
    bits = words[word];
  }
  if (bits == 0) {
    return -1;
  }
  // The highest set bit is the nearest pixel: bit 5 of word 1 has 58 zeros above it, so the column
  // is 64 + 63 − 58 = 69.
  return static_cast<int>(word) * kBitsPerWord + kBitsPerWord - 1 - std::countl_zero(bits);
}

}  // namespace plot
