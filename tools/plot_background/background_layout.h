// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Geometry and colours of the built-in plot background picture.
//
// The picture has the plot's size (calc/plot_geometry.h), 24-bit RGB, origin at the top
// left, rows growing downwards. Columns map wavelength at 0.45 pixel per nanometre (225 pixels
// per 500 nm); the plot's baseline row is the zero line of the curve and the rows below it
// form the grey axis strip. The curve plotter fills with the strip's grey and stops at the
// fill boundary colour, so no pixel of the picture may carry that colour.

#include <array>

#include "calc/plot_geometry.h"

namespace plotbg {

using Rgb = calc::RgbColour;

// A closed pixel rectangle: columns left..right, rows top..bottom.
struct PixelBox {
  int left;
  int right;
  int top;
  int bottom;
};

inline constexpr int pictureWidth = calc::kPlotWidth;    // [px]
inline constexpr int pictureHeight = calc::kPlotHeight;  // [px]

inline constexpr Rgb fillBoundaryColour =
    calc::kFillBoundaryColour;  // the plotter's fill stops here

// Field and spectrum band.
inline constexpr Rgb fieldColour{1, 0, 1};
inline constexpr int bandFirstColumn = 144;     // [px] 320 nm
inline constexpr int bandLastColumn = 336;      // [px] 747 nm
inline constexpr int bandUniformFirstRow = 15;  // [px] first row of the band's plain colour
inline constexpr int bandUniformLastRow = 394;  // [px] last row of the band's plain colour
inline constexpr int bandLastRow = 447;         // [px]
inline constexpr int bandFadeLevels = 8;  // [levels] darkening at the band's top and bottom ends

// Band colour every six columns from column 144; linear interpolation gives the columns between.
inline constexpr int spectrumStep = 6;  // [px]
inline constexpr std::array<Rgb, 33> spectrumTable{{
    {0, 0, 41},     {3, 0, 79},     {0, 0, 104},    {2, 0, 140},    {0, 0, 164},    {1, 4, 196},
    {1, 45, 223},   {1, 65, 244},   {0, 92, 252},   {0, 124, 244},  {4, 153, 236},  {1, 184, 213},
    {41, 213, 182}, {60, 234, 153}, {85, 247, 121}, {119, 246, 88}, {147, 237, 70}, {179, 217, 46},
    {208, 189, 5},  {231, 161, 7},  {246, 128, 0},  {253, 97, 5},   {242, 71, 1},   {227, 49, 0},
    {210, 24, 10},  {176, 0, 3},    {143, 0, 2},    {112, 1, 1},    {95, 0, 1},     {70, 0, 1},
    {53, 0, 3},     {41, 0, 2},     {2, 0, 0},
}};
static_assert(bandFirstColumn + spectrumStep * (int(spectrumTable.size()) - 1) == bandLastColumn,
              "the spectrum table must span the band's columns exactly");

// Edge rows between the field and the axis strip; the colours apply outside the band.
inline constexpr int edgeFirstRow = 446;  // [px]
inline constexpr std::array<Rgb, 4> edgeFieldColours{
    {{1, 0, 2}, {1, 0, 3}, {1, 0, 3}, {11, 9, 13}}};
inline constexpr int washedCopyRow = 448;           // [px] darker, washed-out copy of the band
inline constexpr int tintRow = 449;                 // [px] dark tint of the band
inline constexpr double washedColourWeight = 0.47;  // share of the band colour kept in row 448
inline constexpr double washedLumaWeight = 0.44;    // share of the band's luma added in row 448
inline constexpr double tintColourWeight = 0.2;  // share of the band colour over the row-449 field
inline constexpr int zeroLineRow = calc::kBaselineRow;  // [px]
inline constexpr Rgb zeroLineColour{41, 39, 43};

// Axis strip with its tick marks.
inline constexpr int stripFirstRow = 451;                    // [px]
inline constexpr Rgb stripColour = calc::kAboveCurveColour;  // the plotter's fill too
inline constexpr int tickDarkLastRow = 462;                  // [px] ticks are dark in rows 451..462
inline constexpr int tickEndRow = 463;                       // [px] one mid-grey row ends each tick
inline constexpr Rgb tickDarkColour{20, 20, 20};
inline constexpr Rgb tickEndColour{86, 86, 86};
inline constexpr int tickPitch = 225;     // [px] one tick every 500 nm
inline constexpr int innerTickCount = 9;  // ticks at 500 nm .. 4500 nm, two columns wide
inline constexpr int tickCount = innerTickCount + 2;  // plus 0 nm (one column) and 5000 nm

// Columns first..last of tick i: 0 nm, then 225k − 1..225k for k = 1..9, then the two last columns.
struct ColumnSpan {
  int first;
  int last;
};
constexpr ColumnSpan tickColumns(int i) {
  if (i == 0) {
    return {0, 0};
  }
  if (i <= innerTickCount) {
    return {tickPitch * i - 1, tickPitch * i};
  }
  return {pictureWidth - 2, pictureWidth - 1};
}

// Texts on the strip. Each is drawn so that its ink lands inside its box.
inline constexpr Rgb textCoreColour{1, 0, 3};  // anti-aliased texts and the arrow
inline constexpr Rgb captionColour{0, 0, 0};   // the crisp axis caption

// Typefaces: the caption crisp (no anti-aliasing, two-pixel strokes), the numbers
// anti-aliased with 13-pixel digits about ten pixels apart. Both faces ship with Debian.
struct TextStyle {
  const char* family;
  int pixelSize;  // [px]
  bool antialiased;
};
inline constexpr TextStyle captionStyle{"DejaVu Sans", 20, false};
inline constexpr TextStyle numberStyle{"Liberation Sans", 19, true};
inline constexpr int widestStretch = 100;    // [%] a text is narrowed only as far as its box needs
inline constexpr int narrowestStretch = 80;  // [%]
// A text that its box cannot hold even at the narrowest stretch (a long translation) is drawn
// smaller, a pixel at a time, down to this share of its style's size.
inline constexpr int smallestSizePercent = 70;  // [%]

inline constexpr const char* zeroLabelText = "0";
inline constexpr const char* unitSuffix = " nm";

inline constexpr PixelBox zeroLabelBox{1, 9, 466, 479};
inline constexpr PixelBox captionBox{34, 143, 462, 480};
inline constexpr PixelBox arrowBox{151, 190, 464, 479};

// Label boxes of the ticks k = 1..9, in order; tick k is labelled "<500·k> nm".
inline constexpr std::array<PixelBox, innerTickCount> tickLabelBoxes{{
    {209, 271, 466, 479},
    {429, 502, 466, 479},
    {657, 729, 466, 478},
    {880, 953, 464, 476},
    {1104, 1177, 464, 477},
    {1329, 1402, 465, 478},
    {1555, 1628, 466, 479},
    {1780, 1853, 465, 478},
    {2005, 2078, 465, 479},
}};
inline constexpr int nanometresPerTick = 500;  // [nm]

// Arrow pointing right inside arrowBox: shaft from the box's left edge, tip at the right
// edge of its last column, head from its top row down to as far below the shaft's middle.
// Coordinates are pixel edges.
inline constexpr double arrowShaftTop = 469.5;     // [px] half-covers row 469; rows 470..471 solid
inline constexpr double arrowShaftBottom = 472.5;  // [px] half-covers row 472
inline constexpr double arrowHeadLeft = 178.0;     // [px]

}  // namespace plotbg
