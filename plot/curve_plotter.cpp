// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curve_plotter.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <utility>

#include "plot/boundary_fill.h"
#include "plot/geometry.h"
#include "plot/line.h"

namespace plot {

namespace {

// Builds the picture of a curve over a background from two bit masks, one of boundary pixels and
// one of filled pixels, instead of painting step by step. Each new curve goes through trace, which
// sets the previous masks aside, lays the curve over the background's own curve-coloured pixels
// and fills from the seeds. Pixels appear only when composeRow reads the current masks and picks
// grey, curve colour or background. Whole drawings and updates share these masks, so either one
// moves on what the next update compares with.
constexpr Colour kCurveColour = rgb(calc::kFillBoundaryColour);
constexpr Colour kAboveCurveGrey = rgb(calc::kAboveCurveColour);
// Ending left of column 0 makes the lead-in close the gap between the picture's edge and a first
// point inside it, so the fill cannot leak round the curve's start.
constexpr std::int32_t kLeadInEndX = -10;  // [pixels] left of the picture's first column

}  // namespace

void DrawCurve(Bitmap& picture, const Bitmap& Background,
               const calc::CurvePointTable& CurvePoints) {
  if (picture.width() == Background.width() && picture.height() == Background.height()) {
    CurvePlotter(Background).draw(picture, CurvePoints);
    return;
  }
  // Where the sizes differ, the picture keeps its own pixels beyond the background.
  picture.draw(Background);
  // The picture serves as its own background here, so the plotter must be built after the copy
  // above, when the curve-coloured pixels to mark are in place.
  CurvePlotter(picture).draw(picture, CurvePoints);
}

CurvePlotter::CurvePlotter(const Bitmap& Background)
    : CurvePlotter(&Background, Background.width(), Background.height()) {
  // Marking straight into boundary_, with filled_ still empty, makes composeRow yield the plain
  // background until a curve is traced, and gives the first update its state to compare with.
  markColour(Background, kCurveColour, boundary_);
  backgroundBoundary_ = runsOf(boundary_);
}

CurvePlotter::CurvePlotter(const RunLengthPicture& Background)
    : CurvePlotter(&Background, Background.width(), Background.height()) {
  Background.markColour(kCurveColour, boundary_);
  backgroundBoundary_ = runsOf(boundary_);
}

// Scans each row by alternating nextSet and nextClear; a result beyond the last column ends the
// row. Pixels 3..5 set give x = 3 and end = 6, stored as left 3, right 5.
std::vector<CurvePlotter::RowRun> CurvePlotter::runsOf(const PixelMask& mask) {
  std::vector<RowRun> runs;
  const int last = mask.width() - 1;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = mask.nextSet(0, last, y); x <= last;) {
      const int end = mask.nextClear(x, last, y);
      runs.push_back({y, x, end - 1});
      x = mask.nextSet(end, last, y);
    }
  }
  return runs;
}

CurvePlotter::CurvePlotter(BackgroundSource background, int width, int height)
    : background_(background),
      width_(width),
      height_(height),
      boundary_(width, height),
      filled_(width, height),
      drawnBoundary_(width, height),
      drawnFilled_(width, height) {}

void CurvePlotter::draw(Bitmap& picture, const calc::CurvePointTable& CurvePoints) {
  assert(picture.width() == width_ && picture.height() == height_);
  trace(CurvePoints);
  for (int y = 0; y < height_; ++y) {
    composeRow(y, 0, width_, picture.pixelBytes(0, y));
  }
}

ChangedArea CurvePlotter::update(const calc::CurvePointTable& CurvePoints) {
  trace(CurvePoints);
  changedParts_.clear();
  // The band's first and last rows with a change, and its blocks that change in any of them.
  int top = -1;
  int bottom = -1;
  std::vector<bool> blocks(filled_.wordsPerRow());
  const ChangedArea area = forEachChange([&](int y, int left, int end) {
    // Rows arrive in ascending order, so a new quotient means the band is finished. Changes in
    // rows 5, 9 and 17 give one band part spanning 5..9, written out when 17 arrives. On the first
    // change top is −1 and no block is set, so the call adds nothing.
    if (top < 0 || y / kBandRows != top / kBandRows) {
      addChangedParts(top, bottom, blocks);
      top = y;
    }
    bottom = y;
    const auto block = [](int x) {
      return static_cast<std::ptrdiff_t>(x / PixelMask::kBitsPerWord);
    };
    // Uses end − 1 because end is excluded: columns 64..127 have end = 128 and must mark block 1
    // alone, not block 2.
    std::fill(blocks.begin() + block(left), blocks.begin() + block(end - 1) + 1, true);
  });
  // The callback writes out a band only when a later one begins, so the last band is still waiting
  // here.
  addChangedParts(top, bottom, blocks);
  return area;
}

// The runs of changed blocks over rows top..bottom; the blocks are then cleared.
void CurvePlotter::addChangedParts(int top, int bottom, std::vector<bool>& blocks) {
  constexpr int kBlock = PixelMask::kBitsPerWord;
  const auto count = static_cast<int>(blocks.size());
  for (int first = 0; first < count;) {
    if (!blocks[static_cast<std::size_t>(first)]) {
      ++first;
      continue;
    }
    int end = first;
    while (end < count && blocks[static_cast<std::size_t>(end)]) {
      blocks[static_cast<std::size_t>(end)] = false;
      ++end;
    }
    // The last block may reach past the picture: with width 150, blocks 1 and 2 give columns
    // 64..149, not 64..191.
    changedParts_.push_back({first * kBlock, top, std::min(end * kBlock, width_) - 1, bottom});
    first = end;
  }
}

// The masks of a new drawing; those of the one before are kept.
void CurvePlotter::trace(const calc::CurvePointTable& CurvePoints) {
  // Swapping avoids copying the masks, but leaves in boundary_ and filled_ the drawing before the
  // previous one; both must be cleared before they are used again.
  std::swap(boundary_, drawnBoundary_);
  std::swap(filled_, drawnFilled_);
  traceCurve(CurvePoints);
  filled_.clear();
  boundaryFill(boundary_, calc::kFillSeeds, filled_);
}

// The boundary of the fill: the background's own pixels in the curve's colour, then the
// lead-in and the polyline.
void CurvePlotter::traceCurve(const calc::CurvePointTable& CurvePoints) {
  boundary_.clear();
  for (const RowRun& run : backgroundBoundary_) {
    boundary_.setRun(run.left, run.right, run.y);
  }
  const TPoint first = CurvePoints[0];
  drawLine(boundary_, first, {kLeadInEndX, first.Y});
  TPoint position = first;
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    drawLine(boundary_, position, CurvePoints[i]);
    position = CurvePoints[i];
  }
}

template <class Change>
ChangedArea CurvePlotter::forEachChange(Change change) const {
  constexpr int kBlock = PixelMask::kBitsPerWord;
  // Starts inverted, so the first change sets all four sides through min and max, and no change at
  // all leaves an area that counts as empty.
  ChangedArea changed{width_, height_, -1, -1};
  const auto words = static_cast<int>(filled_.wordsPerRow());
  for (int y = 0; y < height_; ++y) {
    const std::uint64_t* filled = filled_.row(y);
    const std::uint64_t* boundary = boundary_.row(y);
    const std::uint64_t* drawnFilled = drawnFilled_.row(y);
    const std::uint64_t* drawnBoundary = drawnBoundary_.row(y);
    const auto differs = [&](int word) {
      // XOR leaves a bit for each pixel whose state changed in either mask, so one test covers 64
      // pixels.
      return ((filled[word] ^ drawnFilled[word]) | (boundary[word] ^ drawnBoundary[word])) != 0;
    };
    int word = 0;
    while (word < words) {
      if (!differs(word)) {
        ++word;
        continue;
      }
      const int first = word;
      while (word < words && differs(word)) {
        ++word;
      }
      const int left = first * kBlock;
      const int end = std::min(word * kBlock, width_);
      change(y, left, end);
      changed = {std::min(changed.left, left), std::min(changed.top, y),
                 std::max(changed.right, end - 1), y};
    }
  }
  return changed;
}

void CurvePlotter::composeRow(int y, int left, int end, std::uint8_t* out) const {
  composeRowAs(y, left, end, out);
}

void CurvePlotter::composeRow(int y, int left, int end, Pixel32* out) const {
  composeRowAs(y, left, end, out);
}

// Run by run: grey where the fill reached, the curve's colour on the boundary, the
// background elsewhere. Each run's end is found a word of both masks at a time.
template <class Unit>
void CurvePlotter::composeRowAs(int y, int left, int end, Unit* out) const {
  const std::uint64_t* filled = filled_.row(y);
  const std::uint64_t* boundary = boundary_.row(y);
  // An empty range gives last = left − 1, so the loop writes nothing.
  const int last = end - 1;
  int x = left;
  while (x <= last) {
    Unit* at = out + unitsFor(out, x - left);
    constexpr std::size_t kWordBits = PixelMask::kBitsPerWord;
    const std::size_t word = static_cast<std::size_t>(x) / kWordBits;
    const std::uint64_t bit = std::uint64_t{1} << static_cast<std::size_t>(x) % kWordBits;
    int runEnd = 0;
    if ((filled[word] & bit) != 0) {
      // Inverting the word turns the search for the first clear bit into one for the first set
      // bit. In all three branches the bit at x itself is clear in the searched word, so runEnd
      // lies beyond x and the loop advances.
      runEnd = nextSetIn(x, last, [filled](std::size_t w) { return ~filled[w]; });
      fillPixels(at, runEnd - x, inFormOf(at, kAboveCurveGrey));
    } else if ((boundary[word] & bit) != 0) {
      runEnd = nextSetIn(x, last, [=](std::size_t w) { return filled[w] | ~boundary[w]; });
      fillPixels(at, runEnd - x, inFormOf(at, kCurveColour));
    } else {
      runEnd = nextSetIn(x, last, [=](std::size_t w) { return filled[w] | boundary[w]; });
      copyBackground(y, x, runEnd, at);
    }
    x = runEnd;
  }
}

// Columns left..end − 1 of row y of the background; nothing to do where `out` is the
// background's own row.
void CurvePlotter::copyBackground(int y, int left, int end, std::uint8_t* out) const {
  if (const auto* bitmap = std::get_if<const Bitmap*>(&background_)) {
    const std::uint8_t* from = (*bitmap)->pixelBytes(left, y);
    // When a picture is drawn over its own background, source and target coincide; the pixels are
    // already right, and memcpy does not allow overlapping ranges.
    if (from != out) {
      std::memcpy(out, from, unitsFor(out, end - left));
    }
    return;
  }
  std::get<const RunLengthPicture*>(background_)->copyRow(y, left, end, out);
}

void CurvePlotter::copyBackground(int y, int left, int end, Pixel32* out) const {
  if (const auto* bitmap = std::get_if<const Bitmap*>(&background_)) {
    for (int x = left; x < end; ++x) {
      *out++ = toPixel32((*bitmap)->pixel(x, y));
    }
    return;
  }
  std::get<const RunLengthPicture*>(background_)->copyRow(y, left, end, out);
}

}  // namespace plot
