// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program icon: a 32 × 32 miniature of the plot with a 256-colour palette, its
// nearest-neighbour enlargements and its SVG form.

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <array>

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
  EXPECT_EQ(icon.colorCount(), 256);
}

TEST_F(IconTest, IsFullyOpaqueAndUsesElevenColours) {
  EXPECT_FALSE(icon.hasAlphaChannel());
  const QSet<QRgb> colours = coloursOf(icon);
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
  EXPECT_LT(areaTop(icon, lastFieldIndex), iconSize) << "the tail reaches the right frame";
}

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
  EXPECT_EQ(areaTop(icon, lastFieldIndex), bottomEdgeRow) << "the tail meets the frame at row 25";
}

TEST_F(IconTest, NineSpectrumStripesFillColumns4To12OfTheArea) {
  const std::array<QRgb, 9> stripes = {qRgb(1, 1, 49),    qRgb(1, 1, 125),    qRgb(1, 1, 167),
                                       qRgb(1, 114, 249), qRgb(71, 244, 141), qRgb(208, 192, 1),
                                       qRgb(233, 56, 1),  qRgb(166, 40, 1),   qRgb(83, 20, 1)};
  for (int i = 0; i < 9; ++i) {
    const int column = 4 + i;
    const int top = areaTop(icon, column);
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

// Each enlargement shows, at every pixel, the icon pixel under that pixel's centre.
class IconEnlargementTest : public ::testing::TestWithParam<int> {};

TEST_P(IconEnlargementTest, IsANearestNeighbourCopyOfTheIcon) {
  const int size = GetParam();
  const QImage icon = loadAsset(QStringLiteral("icon.png"));
  const QImage large = loadAsset(QStringLiteral("icon_%1.png").arg(size));
  ASSERT_FALSE(icon.isNull());
  ASSERT_FALSE(large.isNull());
  ASSERT_EQ(large.size(), QSize(size, size));
  EXPECT_FALSE(large.hasAlphaChannel());
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double scale = static_cast<double>(iconSize) / size;
      const int sourceX = static_cast<int>((x + 0.5) * scale);
      const int sourceY = static_cast<int>((y + 0.5) * scale);
      ASSERT_EQ(large.pixel(x, y), icon.pixel(sourceX, sourceY)) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DesktopSizes, IconEnlargementTest, ::testing::Values(48, 64, 128, 256),
                         [](const ::testing::TestParamInfo<int>& size) {
                           return "Size" + std::to_string(size.param);
                         });

// Paints the SVG's rectangles onto a 32 × 32 grid; transparent where none lies.
QImage rasteriseSvgRects(const QString& path) {
  QImage grid(iconSize, iconSize, QImage::Format_ARGB32);
  grid.fill(Qt::transparent);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QImage();
  }
  QXmlStreamReader svg(&file);
  while (!svg.atEnd()) {
    svg.readNext();
    if (svg.isStartElement() && svg.name() == QStringLiteral("rect")) {
      const QXmlStreamAttributes a = svg.attributes();
      const QRgb fill = QColor::fromString(a.value("fill")).rgb();
      const int left = a.value("x").toInt();
      const int top = a.value("y").toInt();
      for (int y = top; y < top + a.value("height").toInt(); ++y) {
        for (int x = left; x < left + a.value("width").toInt(); ++x) {
          grid.setPixel(x, y, fill);
        }
      }
    }
  }
  return svg.hasError() ? QImage() : grid;
}

TEST(IconSvgTest, DrawsTheSamePixelDesignOnA32UnitGrid) {
  const QImage icon = loadAsset(QStringLiteral("icon.png"));
  const QImage grid = rasteriseSvgRects(pictures::testing::assetPath(QStringLiteral("icon.svg")));
  ASSERT_FALSE(icon.isNull());
  ASSERT_FALSE(grid.isNull());
  for (int y = 0; y < iconSize; ++y) {
    for (int x = 0; x < iconSize; ++x) {
      EXPECT_EQ(grid.pixel(x, y), icon.pixel(x, y)) << "at " << x << ", " << y;
    }
  }
}

}  // namespace
