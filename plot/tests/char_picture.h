// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small test pictures written as rows of characters, one character per pixel.
//   '.' black   '#' yellow (255, 255, 0)   '*' grey (138, 138, 138)   'r' red   'b' blue
// A pixel of any other colour reads back as '?'.

#include <string>
#include <vector>

#include "plot/bitmap.h"

namespace plot::test {

inline constexpr Colour kGrey = rgb(138, 138, 138);

using CharPicture = std::vector<std::string>;

Bitmap bitmapFrom(const CharPicture& rows);
CharPicture charsOf(const Bitmap& picture);

}  // namespace plot::test
