// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The information sheet: dark text and formulas on a white page of 788 × 614 pixels.

#include <gtest/gtest.h>

#include <QRect>

#include "shipped_picture.h"

namespace {

using pictures::testing::loadAsset;
using pictures::testing::white;

constexpr int borderWidth = 12;  // [px] the sheet keeps at least this much white round its text

bool isDarkInk(QRgb pixel) { return qGray(pixel) < 100; }

int darkPixelsIn(const QImage& image, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      count += isDarkInk(image.pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

class InfoSheetTest : public ::testing::Test {
 protected:
  QImage sheet = loadAsset(QStringLiteral("info_sheet.png"));
};

TEST_F(InfoSheetTest, Is788By614WithoutAlpha) {
  ASSERT_FALSE(sheet.isNull());
  EXPECT_EQ(sheet.size(), QSize(788, 614));
  EXPECT_FALSE(sheet.hasAlphaChannel());
}

TEST_F(InfoSheetTest, KeepsAWhiteBorderRoundTheText) {
  ASSERT_FALSE(sheet.isNull());
  const QRect inner = sheet.rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      if (!inner.contains(x, y)) {
        ASSERT_EQ(sheet.pixel(x, y), white) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_F(InfoSheetTest, GroundIsMostlyPureWhite) {
  ASSERT_FALSE(sheet.isNull());
  qint64 whitePixels = 0;
  for (int y = 0; y < sheet.height(); ++y) {
    for (int x = 0; x < sheet.width(); ++x) {
      whitePixels += sheet.pixel(x, y) == white ? 1 : 0;
    }
  }
  EXPECT_GT(whitePixels, qint64{sheet.width()} * sheet.height() * 6 / 10);
}

// Dark ink fills every quarter of the page: the text runs in two columns from the title to
// the foot of the page, so a blank, half-drawn or light-on-white sheet fails here.
struct QuarterCase {
  const char* why;
  QRect area;
};

void PrintTo(const QuarterCase& quarter, std::ostream* out) { *out << quarter.why; }

class InfoSheetQuarterTest : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(InfoSheetQuarterTest, HoldsDarkText) {
  const QImage sheet = loadAsset(QStringLiteral("info_sheet.png"));
  ASSERT_FALSE(sheet.isNull());
  const QRect area = GetParam().area;
  EXPECT_GT(darkPixelsIn(sheet, area), area.width() * area.height() / 50);
}

INSTANTIATE_TEST_SUITE_P(Page, InfoSheetQuarterTest,
                         ::testing::Values(QuarterCase{"TopLeft", QRect(0, 0, 394, 307)},
                                           QuarterCase{"TopRight", QRect(394, 0, 394, 307)},
                                           QuarterCase{"BottomLeft", QRect(0, 307, 394, 307)},
                                           QuarterCase{"BottomRight", QRect(394, 307, 394, 307)}),
                         [](const ::testing::TestParamInfo<QuarterCase>& row) {
                           return std::string(row.param.why);
                         });

}  // namespace
