// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_check.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "char_picture.h"

namespace plot::test {

namespace {

// Rows a column's yellow may occupy: the span of the entries within one column of it,
// and row Y₁ from column 0 to the column of entry 1 for the lead-in.
struct YellowSpan {
  // Starts inverted, with lowest above highest, so a column that no entry touches accepts no
  // yellow at all. The first include() sets both ends. Rows count downwards, so lowest is the end
  // nearest the top of the picture.
  std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
  std::int64_t highest = std::numeric_limits<std::int64_t>::min();
  void include(std::int64_t row) {
    lowest = std::min(lowest, row);
    highest = std::max(highest, row);
  }
};

std::vector<YellowSpan> yellowSpans(const calc::CurvePointTable& points, int width) {
  std::vector<YellowSpan> spans(static_cast<std::size_t>(width));
  const auto include = [&](std::int64_t column, std::int64_t row) {
    // Clips the neighbours rather than the entries: an entry in column -1 still widens the span of
    // column 0.
    if (column >= 0 && column < width) {
      spans[static_cast<std::size_t>(column)].include(row);
    }
  };
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    // The line joining two entries may be drawn in either one's column, so each entry counts for
    // its neighbours too. With entries at (10, 300) and (11, 280), columns 10 and 11 both allow
    // rows 280 to 300.
    for (std::int64_t near = -1; near <= 1; ++near) {
      include(std::int64_t{points[i].X} + near, points[i].Y);
    }
  }
  for (std::int64_t column = 0; column <= points[0].X; ++column) {
    include(column, points[0].Y);
  }
  return spans;
}

// State of one column on the way down. It moves only forwards: Grey to Curve at the first yellow
// pixel, then to Untouched at the first pixel that is not yellow. A column whose top pixel is
// already background goes from Grey straight to Untouched.
enum class Stretch : std::uint8_t { Grey, Curve, Untouched };

Colour colourAt(const std::uint8_t* pixel) { return rgb(pixel[0], pixel[1], pixel[2]); }

::testing::AssertionResult columnsHold(const Bitmap& picture, const Bitmap& background,
                                       const calc::CurvePointTable& points) {
  const std::vector<YellowSpan> spans = yellowSpans(points, picture.width());
  // The picture is walked row by row, so the state of each column is kept here between rows.
  std::vector<Stretch> stretch(static_cast<std::size_t>(picture.width()), Stretch::Grey);
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.pixelBytes(0, y);
    const std::uint8_t* backgroundRow = background.pixelBytes(0, y);
    for (int x = 0; x < picture.width(); ++x) {
      const auto column = static_cast<std::size_t>(x);
      const Colour colour = colourAt(row + column * kBytesPerPixel);
      Stretch& now = stretch[column];
      // Once a column is Untouched, yellow gets no special treatment: it goes to the branch below
      // and must match the background like any other colour.
      if (colour == clYellow && now != Stretch::Untouched) {
        if (y < spans[column].lowest || y > spans[column].highest) {
          return ::testing::AssertionFailure()
                 << "yellow away from the curve at (" << x << ", " << y << ")";
        }
        now = Stretch::Curve;
      } else if (now != Stretch::Grey || colour != kGrey) {
        if (colour != colourAt(backgroundRow + column * kBytesPerPixel)) {
          return ::testing::AssertionFailure()
                 << (now == Stretch::Grey ? "grey ends without the curve"
                                          : "changed under the curve")
                 << " at (" << x << ", " << y << ")";
        }
        // Only row 0 may go from Grey to background without yellow between, which is the case of a
        // curve passing above the picture. Further down it means the fill ended with no curve
        // beneath it.
        if (now == Stretch::Grey && y > 0) {
          return ::testing::AssertionFailure()
                 << "grey ends without the curve at (" << x << ", " << y << ")";
        }
        now = Stretch::Untouched;
      }
    }
  }
  // A column still in Grey has met neither yellow nor background, so the fill ran through to the
  // bottom edge.
  const auto allGrey = std::find(stretch.begin(), stretch.end(), Stretch::Grey);
  if (allGrey != stretch.end()) {
    return ::testing::AssertionFailure()
           << "column " << allGrey - stretch.begin() << " is grey throughout";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult entriesAreYellow(const Bitmap& picture,
                                            const calc::CurvePointTable& points) {
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    const calc::TPoint p = points[i];
    if (picture.contains(p.X, p.Y) && picture.pixel(p.X, p.Y) != clYellow) {
      return ::testing::AssertionFailure()
             << "entry " << i + 1 << " at (" << p.X << ", " << p.Y << ") is not yellow";
    }
  }
  // Clipped to the picture's width, since entry 1 may lie beyond the right edge.
  for (int x = 0; x <= std::min(points[0].X, picture.width() - 1); ++x) {
    if (picture.contains(x, points[0].Y) && picture.pixel(x, points[0].Y) != clYellow) {
      return ::testing::AssertionFailure()
             << "lead-in pixel (" << x << ", " << points[0].Y << ") is not yellow";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

Bitmap syntheticBackground() {
  // For example, pixel (300, 130) gets red 300 % 256 = 44, green 2 * 2 + 1 = 5 and blue 1 + 1010 %
  // 254 = 249.
  Bitmap picture(kPlotWidth, kPlotHeight);
  for (int y = 0; y < kPlotHeight; ++y) {
    for (int x = 0; x < kPlotWidth; ++x) {
      // green always odd (never grey), blue never zero (never yellow)
      picture.setPixel(
          x, y,
          rgb(static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(2 * (y % 128) + 1),
              static_cast<std::uint8_t>(1 + (x / 3 + 7 * y) % 254)));
    }
  }
  return picture;
}

::testing::AssertionResult redrawInvariantsHold(const Bitmap& picture, const Bitmap& background,
                                                const calc::CurvePointTable& points) {
  // Both checks are needed: columnsHold rejects yellow in wrong places but would accept a curve
  // with an entry left unpainted.
  const ::testing::AssertionResult entries = entriesAreYellow(picture, points);
  if (!entries) {
    return entries;
  }
  return columnsHold(picture, background, points);
}

}  // namespace plot::test
