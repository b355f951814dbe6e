// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "char_picture.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace plot::test {

namespace {

// Translates test pictures between characters and bitmaps, with one legend serving both directions
// so that a picture written in a test reads back unchanged. The directions treat a miss
// differently: an unknown character throws, while an unknown colour becomes a mark that shows up
// in the comparison. Characters and colours must each stay unique here, as both searches take the
// first match.
constexpr std::array<std::pair<char, Colour>, 5> kLegend{{
    {'.', rgb(0, 0, 0)},
    {'#', clYellow},
    {'*', kGrey},
    {'r', rgb(255, 0, 0)},
    {'b', rgb(0, 0, 255)},
}};

Colour colourOf(char c) {
  const auto* entry =
      std::find_if(kLegend.begin(), kLegend.end(), [c](const auto& e) { return e.first == c; });
  if (entry == kLegend.end()) {
    throw std::invalid_argument(std::string("no colour for '") + c + "'");
  }
  return entry->second;
}

char charOf(Colour colour) {
  const auto* entry = std::find_if(kLegend.begin(), kLegend.end(),
                                   [colour](const auto& e) { return e.second == colour; });
  return entry == kLegend.end() ? '?' : entry->first;
}

}  // namespace

// Needs at least one row, and each row as long as the first, which alone sets the width.
Bitmap bitmapFrom(const CharPicture& rows) {
  Bitmap picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.setPixel(x, y,
                       colourOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return picture;
}

CharPicture charsOf(const Bitmap& picture) {
  CharPicture rows;
  for (int y = 0; y < picture.height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) {
      row += charOf(picture.pixel(x, y));
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace plot::test
