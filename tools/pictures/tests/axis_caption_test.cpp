// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The vertical axis caption: "Spectral Radiance" in unsmoothed white on the plot panel's grey,
// reading upwards, inside a fixed ink box.

#include <gtest/gtest.h>

#include <QRect>
#include <ostream>
#include <vector>

#include "shipped_picture.h"

namespace {

using pictures::testing::coloursOf;
using pictures::testing::loadAsset;
using pictures::testing::white;

const QRgb ground = qRgb(77, 77, 77);

class AxisCaptionTest : public ::testing::Test {
 protected:
  QImage caption = loadAsset(QStringLiteral("axis_caption.png"));
};

bool rowHasInk(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, y) == white) {
      return true;
    }
  }
  return false;
}

// The columns that the ink of rows first..last covers.
std::pair<int, int> inkColumns(const QImage& image, int first, int last) {
  int left = image.width();
  int right = -1;
  for (int y = first; y <= last; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == white) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

// The letters as runs of inked rows, from the bottom of the picture upwards, each given by the
// columns its ink covers. Upright letters are stacked along the rows, so blank rows part them.
std::vector<std::pair<int, int>> lettersFromTheBottom(const QImage& image) {
  std::vector<std::pair<int, int>> letters;
  int runStart = -1;
  for (int y = image.height() - 1; y >= -1; --y) {
    const bool ink = y >= 0 && rowHasInk(image, y);
    if (ink && runStart < 0) {
      runStart = y;
    } else if (!ink && runStart >= 0) {
      letters.push_back(inkColumns(image, y + 1, runStart));
      runStart = -1;
    }
  }
  return letters;
}

TEST_F(AxisCaptionTest, Is35By165WithoutAlpha) {
  ASSERT_FALSE(caption.isNull());
  EXPECT_EQ(caption.size(), QSize(35, 165));
  EXPECT_FALSE(caption.hasAlphaChannel());
}

TEST_F(AxisCaptionTest, HoldsExactlyThePanelGreyAndWhite) {
  EXPECT_EQ(coloursOf(caption), QSet<QRgb>({ground, white}));
}

TEST_F(AxisCaptionTest, InkOccupiesRows5To161AndColumns9To26) {
  QRect box;
  for (int y = 0; y < caption.height(); ++y) {
    for (int x = 0; x < caption.width(); ++x) {
      if (caption.pixel(x, y) == white) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  EXPECT_EQ(box, QRect(QPoint(9, 5), QPoint(26, 161)));
}

// Read upwards with the letter tops at the left, the baseline lies on column 22: a capital
// reaches 14 px to the left of it (column 9), a small letter 10 px (column 13), and a
// descender 4 px to the right (column 26). Turned the other way, "S" would lie at the top.
struct LetterCase {
  const char* why;
  int indexFromBottom;  // negative: counted from the top
  int left;
  int right;
};

void PrintTo(const LetterCase& letter, std::ostream* out) { *out << letter.why; }

class AxisCaptionLetterTest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(AxisCaptionLetterTest, LiesOnTheUpwardBaseline) {
  const LetterCase& letter = GetParam();
  const QImage caption = loadAsset(QStringLiteral("axis_caption.png"));
  const std::vector<std::pair<int, int>> letters = lettersFromTheBottom(caption);
  ASSERT_GE(letters.size(), 3u);
  const std::size_t index =
      letter.indexFromBottom >= 0
          ? static_cast<std::size_t>(letter.indexFromBottom)
          : letters.size() - static_cast<std::size_t>(-letter.indexFromBottom);
  EXPECT_EQ(letters[index], std::make_pair(letter.left, letter.right));
}

INSTANTIATE_TEST_SUITE_P(
    SpectralRadiance, AxisCaptionLetterTest,
    ::testing::Values(LetterCase{"FirstLetterSIsACapitalAtTheBottom", 0, 9, 22},
                      LetterCase{"SecondLetterPHasTheDescender", 1, 13, 26},
                      LetterCase{"LastLetterEIsASmallLetterAtTheTop", -1, 13, 22}),
    [](const ::testing::TestParamInfo<LetterCase>& row) { return std::string(row.param.why); });

}  // namespace
