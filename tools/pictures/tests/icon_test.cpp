// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: a 32 × 32 miniature of the plot with a 256-colour palette, and the larger
// icons and the SVG, which draw the same motif smoothly for their size.

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <array>
#include <cstdlib>

#include "shipped_picture.h"

namespace {

using pictures::testing::coloursOf;
using pictures::testing::loadAsset;

constexpr int iconSize = 32;
constexpr int lastFieldIndex = iconSize - 2;  // the field is columns and rows 1..30
constexpr int bottomEdgeRow = 25;
constexpr int peakRow = 5;
const QRgb nearBlack = qRgb(1, 1, 1);
const QRgb fieldGrey = qRgb(215, 215, 215);

// Topmost row of the curve area in a column of the field: the first pixel that is not field
// grey, counted from the top; iconSize when the column holds none.
int areaTop(const QImage& icon, int column) {
  // Starts at row 1 to skip the frame. The result 32 for an empty column lies below every real
  // row, so comparisons treat such a column as the lowest one.
  for (int y = 1; y <= lastFieldIndex; ++y) {
    if (icon.pixel(column, y) != fieldGrey) {
      return y;
    }
  }
  return iconSize;
}

class IconTest : public ::testing::Test {
 protected:
  QImage icon = loadAsset(QStringLiteral("icon.png"));
};

TEST_F(IconTest, IsA32PixelImageWithA256ColourPalette) {
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(iconSize, iconSize));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  // This counts palette entries, not colours in use; the next test expects only eleven of those.
  EXPECT_EQ(icon.colorCount(), 256);
}

TEST_F(IconTest, IsFullyOpaqueAndUsesElevenColours) {
  EXPECT_FALSE(icon.hasAlphaChannel());
  const QSet<QRgb> colours = coloursOf(icon);
  // Nine stripe colours, the near-black and the field grey make eleven.
  EXPECT_EQ(colours.size(), 11);
  for (const QRgb colour : colours) {
    EXPECT_EQ(qAlpha(colour), 255);
  }
}

TEST_F(IconTest, HasANearBlackFrameOnePixelWide) {
  for (int i = 0; i < iconSize; ++i) {
    EXPECT_EQ(icon.pixel(i, 0), nearBlack) << "top, column " << i;
    EXPECT_EQ(icon.pixel(i, iconSize - 1), nearBlack) << "bottom, column " << i;
    EXPECT_EQ(icon.pixel(0, i), nearBlack) << "left, row " << i;
    EXPECT_EQ(icon.pixel(iconSize - 1, i), nearBlack) << "right, row " << i;
  }
  // Without this pixel a frame two pixels thick would pass the loop above.
  EXPECT_EQ(icon.pixel(1, 1), fieldGrey) << "the field starts right inside the frame";
}

TEST_F(IconTest, RowsBelowTheBottomEdgeAndAboveThePeakAreGrey) {
  for (int x = 1; x <= lastFieldIndex; ++x) {
    for (int y = bottomEdgeRow + 1; y <= lastFieldIndex; ++y) {
      EXPECT_EQ(icon.pixel(x, y), fieldGrey) << "column " << x << ", row " << y;
    }
    for (int y = 1; y < peakRow; ++y) {
      EXPECT_EQ(icon.pixel(x, y), fieldGrey) << "column " << x << ", row " << y;
    }
  }
}

TEST_F(IconTest, CurveAreaIsSolidDownToRow25InEveryColumnItCovers) {
  for (int x = 1; x <= lastFieldIndex; ++x) {
    const int top = areaTop(icon, x);
    if (top == iconSize) {
      continue;
    }
    for (int y = top; y <= bottomEdgeRow; ++y) {
      EXPECT_NE(icon.pixel(x, y), fieldGrey) << "hole at column " << x << ", row " << y;
    }
  }
  // Empty columns are skipped above, so an icon with no curve at all would pass the loop; this
  // check demands ink in column 30.
  EXPECT_LT(areaTop(icon, lastFieldIndex), iconSize) << "the tail reaches the right frame";
}

// Rows count downwards, so a larger areaTop() means a lower curve. Equal neighbours are allowed,
// which lets the slopes run in steps, but only columns 8 and 9 may touch row 5.
TEST_F(IconTest, PeakIsAtColumns8And9WithSlopesOnBothSides) {
  EXPECT_EQ(areaTop(icon, 8), peakRow);
  EXPECT_EQ(areaTop(icon, 9), peakRow);
  for (int x = 1; x < 8; ++x) {
    EXPECT_GE(areaTop(icon, x), areaTop(icon, x + 1)) << "rising edge falls back at column " << x;
    EXPECT_GT(areaTop(icon, x), peakRow) << "column " << x;
  }
  for (int x = 10; x <= lastFieldIndex; ++x) {
    EXPECT_GE(areaTop(icon, x), areaTop(icon, x - 1)) << "tail rises again at column " << x;
    EXPECT_GT(areaTop(icon, x), peakRow) << "column " << x;
  }
  // As tops may not decrease along the tail, ending at 25 also rules out an empty column in
  // between: its 32 would have to carry on to column 30.
  EXPECT_EQ(areaTop(icon, lastFieldIndex), bottomEdgeRow) << "the tail meets the frame at row 25";
}

TEST_F(IconTest, NineSpectrumStripesFillColumns4To12OfTheArea) {
  const std::array<QRgb, 9> stripes = {qRgb(1, 1, 49),    qRgb(1, 1, 125),    qRgb(1, 1, 167),
                                       qRgb(1, 114, 249), qRgb(71, 244, 141), qRgb(208, 192, 1),
                                       qRgb(233, 56, 1),  qRgb(166, 40, 1),   qRgb(83, 20, 1)};
  for (int i = 0; i < 9; ++i) {
    const int column = 4 + i;
    const int top = areaTop(icon, column);
    // An empty column returns 32; the loop below would then not run, and the missing stripe would
    // go unnoticed.
    ASSERT_LE(top, bottomEdgeRow) << "stripe column " << column << " is empty";
    for (int y = top; y <= bottomEdgeRow; ++y) {
      EXPECT_EQ(icon.pixel(column, y), stripes[static_cast<std::size_t>(i)])
          << "column " << column << ", row " << y;
    }
  }
}

TEST_F(IconTest, AreaOutsideTheStripesIsNearBlack) {
  for (int x = 1; x <= lastFieldIndex; ++x) {
    if (x >= 4 && x <= 12) {
      continue;
    }
    for (int y = areaTop(icon, x); y <= bottomEdgeRow; ++y) {
      EXPECT_EQ(icon.pixel(x, y), nearBlack) << "column " << x << ", row " << y;
    }
  }
}

// In order from column 4 to column 12; the smooth icons and the stops of the SVG are held to the
// same sequence.
const std::array<QRgb, 9> stripeColours = {qRgb(1, 1, 49),    qRgb(1, 1, 125),    qRgb(1, 1, 167),
                                           qRgb(1, 114, 249), qRgb(71, 244, 141), qRgb(208, 192, 1),
                                           qRgb(233, 56, 1),  qRgb(166, 40, 1),   qRgb(83, 20, 1)};

// Sum of the channel differences, from 0 to 765, ignoring alpha: near-black (1, 1, 1) and the
// first stripe (1, 1, 49) are 48 apart.
int distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

bool near(QRgb actual, QRgb expected, int tolerance) {
  return distance(actual, expected) <= tolerance;
}

// The larger icons draw the design smoothly at their size: the same frame, field, curve and
// spectrum, placed by the design's units (one unit per pixel of the 32-pixel icon).
class SmoothIconTest : public ::testing::TestWithParam<int> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can read pixels without
  // checking the size again.
  void SetUp() override {
    size = GetParam();
    icon = loadAsset(QStringLiteral("icon_%1.png").arg(size));
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.size(), QSize(size, size));
  }

  // The pixel at design point (x, y), in units of the 32-pixel design.
  QRgb at(double x, double y) const {
    // At size 48 the scale is 1.5: point (2.5, 25.5) becomes (3.75, 38.25) and is cut down to
    // pixel (3, 38). Coordinates must stay below 32 to hit the image.
    const double scale = static_cast<double>(size) / iconSize;
    // The alpha bits are set so that the value can equal a qRgb() constant, which is always
    // opaque.
    return icon.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)) | 0xFF000000u;
  }

  int size = 0;
  QImage icon;
};

TEST_P(SmoothIconTest, IsOpaque) { EXPECT_FALSE(icon.hasAlphaChannel()); }

TEST_P(SmoothIconTest, KeepsTheFrameAndTheField) {
  EXPECT_EQ(at(0.2, 0.2), nearBlack) << "frame, top left";
  EXPECT_EQ(at(31.8, 31.8), nearBlack) << "frame, bottom right";
  EXPECT_EQ(at(2.5, 2.5), fieldGrey) << "field inside the frame";
  EXPECT_EQ(at(20.5, 3.5), fieldGrey) << "above the curve";
  EXPECT_EQ(at(15.5, 28.5), fieldGrey) << "below the bottom edge";
}

TEST_P(SmoothIconTest, CurveAreaIsNearBlackBesideTheSpectrum) {
  EXPECT_EQ(at(2.5, 25.5), nearBlack) << "left foot";
  EXPECT_EQ(at(20.5, 24.5), nearBlack) << "tail";
  EXPECT_EQ(at(14.5, 20.5), nearBlack) << "right of the stripes, under the curve";
  EXPECT_EQ(at(30.5, 25.5), nearBlack) << "the tail reaches the right frame";
}

// The stripes blend into one another; in the middle of each stripe's design column the icon
// shows a colour nearer to that stripe's colour than to any other stripe's.
TEST_P(SmoothIconTest, SpectrumShowsEachStripeColourAtItsColumn) {
  for (std::size_t i = 0; i < stripeColours.size(); ++i) {
    // Stripe i fills column 4 + i, whose middle is 4.5 + i, so the samples run from 4.5 to 12.5
    // along the bottom row of the area.
    const QRgb shown = at(4.5 + static_cast<double>(i), 25.5);
    for (std::size_t other = 0; other < stripeColours.size(); ++other) {
      if (other != i) {
        EXPECT_LT(distance(shown, stripeColours[i]), distance(shown, stripeColours[other]))
            << "stripe " << i << " shows " << std::hex << shown;
      }
    }
  }
}

TEST_P(SmoothIconTest, PeakLiesBetweenColumns8And9AtRow5) {
  const double scale = static_cast<double>(size) / iconSize;
  int topRow = size;
  int topColumn = -1;
  // Scans row by row from the top, left to right, and stops at the first pixel clearly off the
  // field grey; starting at 2 units leaves out the frame. If nothing is found, topRow stays at
  // size and topColumn at -1, and both checks below fail.
  for (int y = static_cast<int>(2 * scale); y < static_cast<int>(24 * scale) && topColumn < 0;
       ++y) {
    for (int x = static_cast<int>(2 * scale); x < static_cast<int>(30 * scale); ++x) {
      if (!near(icon.pixel(x, y), fieldGrey, 40)) {
        topRow = y;
        topColumn = x;
        break;
      }
    }
  }
  // The tolerances allow for whole pixels: at size 48 the edge at 5 units falls at 7.5, so row 7
  // gives 4.67 and row 8 gives 5.33.
  EXPECT_NEAR(topRow / scale, 5.0, 0.75);
  EXPECT_NEAR(topColumn / scale, 9.0, 1.5);
}

// Smooth edges: where the tail's sloping top crosses a pixel, the pixel blends the field's
// grey with the area's near-black.
TEST_P(SmoothIconTest, EdgesAreSmooth) {
  bool blended = false;
  for (const QRgb colour : coloursOf(icon)) {
    const int level = qRed(colour);
    // An even grey between 20 and 200 is neither the near-black (1) nor the field (215), and the
    // stripe colours have unequal channels, so such a level shows blending.
    blended =
        blended || (qGreen(colour) == level && qBlue(colour) == level && level > 20 && level < 200);
  }
  EXPECT_TRUE(blended);
  EXPECT_GT(coloursOf(icon).size(), 11);
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, SmoothIconTest, ::testing::Values(48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int>& size) {
                           return "Size" + std::to_string(size.param);
                         });

// The SVG's polygon points, "x,y" pairs separated by blanks.
QList<QPointF> pointsOf(QStringView points) {
  QList<QPointF> list;
  for (const QStringView pair : points.split(u' ', Qt::SkipEmptyParts)) {
    // For "9,5.5" the comma is at 1: left(1) gives 9 and mid(2) gives 5.5.
    const qsizetype comma = pair.indexOf(u',');
    list << QPointF(pair.left(comma).toDouble(), pair.mid(comma + 1).toDouble());
  }
  return list;
}

TEST(IconSvgTest, DrawsTheSmoothMotifOnA32UnitGrid) {
  QFile file(pictures::testing::assetPath(QStringLiteral("icon.svg")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QXmlStreamReader svg(&file);
  QList<QRgb> stops;
  QList<QPointF> outline;
  QString viewBox;
  // One pass over the start elements gathers the view box, the stop colours in document order and
  // the points of the first polygon; the gathered values are checked after the loop.
  while (!svg.atEnd()) {
    svg.readNext();
    if (!svg.isStartElement()) {
      continue;
    }
    const QXmlStreamAttributes a = svg.attributes();
    if (svg.name() == QStringLiteral("svg")) {
      viewBox = a.value("viewBox").toString();
      EXPECT_FALSE(a.hasAttribute("shape-rendering")) << "drawn smooth, not as pixels";
    } else if (svg.name() == QStringLiteral("stop")) {
      stops << QColor::fromString(a.value("stop-color")).rgb();
    } else if (svg.name() == QStringLiteral("polygon") && outline.isEmpty()) {
      outline = pointsOf(a.value("points"));
    }
  }
  // The loop also ends on malformed XML, so a parse error has to be ruled out before the gathered
  // values mean anything.
  ASSERT_FALSE(svg.hasError());
  EXPECT_EQ(viewBox, QStringLiteral("0 0 32 32"));
  EXPECT_EQ(stops, QList<QRgb>(stripeColours.begin(), stripeColours.end()));
  ASSERT_FALSE(outline.isEmpty());
  QPointF top = outline.first();
  for (const QPointF& point : outline) {
    // Columns 1 to 30 span x from 1 to 31, the inside of the frame.
    EXPECT_GE(point.x(), 1.0);
    EXPECT_LE(point.x(), 31.0);
    EXPECT_LE(point.y(), 26.0) << "the area stands on the bottom edge of row 25";
    // y grows downwards, so the smallest y is the highest point; among equals the first one stays.
    top = point.y() < top.y() ? point : top;
  }
  EXPECT_NEAR(top.y(), 5.0, 0.01) << "the peak reaches the top edge of row 5";
  EXPECT_NEAR(top.x(), 9.0, 0.2) << "between columns 8 and 9";
}

}  // namespace
