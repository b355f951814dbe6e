// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks of the shipped plot background picture, assets/plot_background.png.
//
// The expected values are the picture's design measurements, written out here on their
// own rather than taken from the generator: a slip in the generator's tables or in its
// drawing shows up as a difference. QImage reads PNG without an application object,
// so this binary runs without a display.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Rgb {
  int r;
  int g;
  int b;
  friend bool operator==(Rgb, Rgb) = default;
};

std::ostream& operator<<(std::ostream& out, Rgb c) {
  return out << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// Closed pixel rectangle: columns left..right, rows top..bottom.
struct Box {
  int left;
  int right;
  int top;
  int bottom;
};

constexpr int width = 2250;  // [px]
constexpr int height = 484;  // [px]
constexpr Rgb stripGrey{138, 138, 138};
constexpr Rgb textCore{1, 0, 3};
constexpr int bandFirst = 144;      // [px]
constexpr int bandLast = 336;       // [px]
constexpr int bandSampleRow = 200;  // [px] any row of the band's uniform part

const QImage& picture() {
  static const QImage image(QStringLiteral(PLOT_BACKGROUND_PNG));
  return image;
}

// Every check starts from a readable picture of the right size; without one each test
// fails once here instead of pixel by pixel.
class PictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(picture().isNull()) << "cannot read " << PLOT_BACKGROUND_PNG;
    ASSERT_EQ(picture().size(), QSize(width, height));
  }
};
using PlotBackground = PictureTest;
using SpectrumBand = PictureTest;
using EdgeRows = PictureTest;
using AxisStrip = PictureTest;
using Caption = PictureTest;
using ZeroLabel = PictureTest;
using Arrow = PictureTest;

Rgb at(int x, int y) {
  const QRgb p = picture().pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p)};
}

int difference(Rgb a, Rgb b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int brightest(Rgb c) { return std::max({c.r, c.g, c.b}); }

int spread(Rgb c) { return brightest(c) - std::min({c.r, c.g, c.b}); }

// Test names from the `name` of a table row.
template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

bool inBand(int x) { return x >= bandFirst && x <= bandLast; }

// ---------------------------------------------------------------------------------------
// File and format

// Reads the IHDR fields straight from the file: QImage would hide a palette or an alpha
// channel behind its own conversion.
TEST(PlotBackgroundFile, IsA24BitRgbPngWithoutAlpha) {
  QFile file(QStringLiteral(PLOT_BACKGROUND_PNG));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray head = file.read(26);
  ASSERT_EQ(head.size(), 26);
  EXPECT_EQ(head.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(head.mid(12, 4), QByteArray("IHDR"));
  const auto u8 = [&](int i) { return static_cast<unsigned char>(head.at(i)); };
  EXPECT_EQ((u8(16) << 24) | (u8(17) << 16) | (u8(18) << 8) | u8(19), width);
  EXPECT_EQ((u8(20) << 24) | (u8(21) << 16) | (u8(22) << 8) | u8(23), height);
  EXPECT_EQ(u8(24), 8) << "bits per channel";
  EXPECT_EQ(u8(25), 2) << "PNG colour type 2 is RGB without alpha or palette";

  ASSERT_FALSE(picture().isNull());
  EXPECT_EQ(picture().size(), QSize(width, height));
  EXPECT_FALSE(picture().hasAlphaChannel());
}

// The plotter's boundary fill stops only at (255, 255, 0); one such pixel in the picture
// would leak into or block the fill.
TEST_F(PlotBackground, HasNoPixelOfTheFillBoundaryColour) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_NE(at(x, y), (Rgb{255, 255, 0})) << "at " << x << ", " << y;
    }
  }
}

TEST_F(PlotBackground, FieldOutsideTheBandIsNearBlack) {
  for (int y = 0; y <= 445; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inBand(x)) {
        ASSERT_EQ(at(x, y), (Rgb{1, 0, 1})) << "at " << x << ", " << y;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------
// Spectrum band

struct TableRow {
  int column;
  Rgb colour;
};

// Band colour every six columns, from the design table.
constexpr std::array<TableRow, 33> spectrumTable{{
    {144, {0, 0, 41}},     {150, {3, 0, 79}},     {156, {0, 0, 104}},    {162, {2, 0, 140}},
    {168, {0, 0, 164}},    {174, {1, 4, 196}},    {180, {1, 45, 223}},   {186, {1, 65, 244}},
    {192, {0, 92, 252}},   {198, {0, 124, 244}},  {204, {4, 153, 236}},  {210, {1, 184, 213}},
    {216, {41, 213, 182}}, {222, {60, 234, 153}}, {228, {85, 247, 121}}, {234, {119, 246, 88}},
    {240, {147, 237, 70}}, {246, {179, 217, 46}}, {252, {208, 189, 5}},  {258, {231, 161, 7}},
    {264, {246, 128, 0}},  {270, {253, 97, 5}},   {276, {242, 71, 1}},   {282, {227, 49, 0}},
    {288, {210, 24, 10}},  {294, {176, 0, 3}},    {300, {143, 0, 2}},    {306, {112, 1, 1}},
    {312, {95, 0, 1}},     {318, {70, 0, 1}},     {324, {53, 0, 3}},     {330, {41, 0, 2}},
    {336, {2, 0, 0}},
}};

// Largest channel distance between `c` and the table interpolated linearly at `column`.
double distanceFromTable(int column, Rgb c) {
  const auto next = std::find_if(spectrumTable.begin(), spectrumTable.end(),
                                 [&](const TableRow& row) { return row.column >= column; });
  const TableRow& hi = *next;
  const TableRow& lo = next == spectrumTable.begin() ? hi : *(next - 1);
  const double t =
      hi.column == lo.column ? 0.0 : double(column - lo.column) / (hi.column - lo.column);
  const auto lerp = [&](int a, int b, int v) { return std::abs(a + (b - a) * t - v); };
  return std::max({lerp(lo.colour.r, hi.colour.r, c.r), lerp(lo.colour.g, hi.colour.g, c.g),
                   lerp(lo.colour.b, hi.colour.b, c.b)});
}

TEST_F(SpectrumBand, UniformRowsFollowTheColourTable) {
  for (int x = bandFirst; x <= bandLast; ++x) {
    SCOPED_TRACE("column " + std::to_string(x));
    const Rgb plain = at(x, bandSampleRow);
    EXPECT_LE(distanceFromTable(x, plain), 11.0) << plain;
    for (int y = 15; y <= 394; ++y) {
      ASSERT_EQ(at(x, y), plain) << "row " << y;
    }
  }
}

TEST_F(SpectrumBand, EndRowsStayWithin16LevelsOfTheColumnColour) {
  for (int x = bandFirst; x <= bandLast; ++x) {
    const Rgb plain = at(x, bandSampleRow);
    for (int y = 0; y <= 447; ++y) {
      if (y < 15 || y > 394) {
        ASSERT_LE(difference(at(x, y), plain), 16) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_F(SpectrumBand, ColumnsAfterTheBandAreNearBlack) {
  for (int x = 337; x <= 345; ++x) {
    for (int y = 0; y <= 447; ++y) {
      ASSERT_LE(brightest(at(x, y)), 3) << "at " << x << ", " << y;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Edge rows between the field and the axis strip

TEST_F(EdgeRows, FieldColoursOutsideTheBand) {
  struct Case {
    const char* why;
    int row;
    Rgb colour;
  };
  const std::array<Case, 4> cases{{
      {"band continues, field one step bluer", 446, {1, 0, 2}},
      {"band continues, field two steps bluer", 447, {1, 0, 3}},
      {"washed-out copy row, field unchanged", 448, {1, 0, 3}},
      {"tint row, dark grey outside the band", 449, {11, 9, 13}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (int x = 0; x < width; ++x) {
      if (!inBand(x)) {
        ASSERT_EQ(at(x, c.row), c.colour) << "column " << x;
      }
    }
  }
}

TEST_F(EdgeRows, ZeroLineIsDarkGreyAcrossTheWholeWidth) {
  for (int x = 0; x < width; ++x) {
    ASSERT_EQ(at(x, 450), (Rgb{41, 39, 43})) << "column " << x;
  }
}

// Row 448 under a band colour, from the design's reference pairs: the band column nearest
// to a pair's band colour must carry the pair's washed-out colour in row 448.
TEST_F(EdgeRows, WashedOutCopyMatchesTheReferencePairs) {
  struct Case {
    const char* why;
    Rgb band;
    Rgb washed;
  };
  const std::array<Case, 3> cases{{
      {"blue", {0, 134, 245}, {47, 110, 162}},
      {"yellow-green", {147, 237, 70}, {157, 193, 118}},
      {"orange-red", {234, 56, 3}, {156, 73, 48}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int nearest = bandFirst;
    for (int x = bandFirst; x <= bandLast; ++x) {
      if (difference(at(x, bandSampleRow), c.band) <
          difference(at(nearest, bandSampleRow), c.band)) {
        nearest = x;
      }
    }
    ASSERT_LE(difference(at(nearest, bandSampleRow), c.band), 11) << "column " << nearest;
    EXPECT_LE(difference(at(nearest, 448), c.washed), 11)
        << at(nearest, 448) << " in column " << nearest;
  }
}

TEST_F(EdgeRows, WashedOutCopyIsDarkerAndGreyerThanTheBand) {
  for (int x = bandFirst; x <= bandLast; ++x) {
    const Rgb plain = at(x, bandSampleRow);
    const Rgb washed = at(x, 448);
    EXPECT_LE(brightest(washed), brightest(plain))
        << "column " << x << ": " << washed << " under " << plain;
    EXPECT_LE(spread(washed), spread(plain))
        << "column " << x << ": " << washed << " under " << plain;
  }
}

// A dark tint keeps the hue: where one channel of the band clearly leads (by 40 levels or
// more), the same channel leads in the tint; under a bright band the tint stands apart from
// the dark grey (11, 9, 13) beside the band.
TEST_F(EdgeRows, TintRowIsADarkTintOfTheBand) {
  for (int x = bandFirst; x <= bandLast; ++x) {
    const Rgb plain = at(x, bandSampleRow);
    const Rgb tint = at(x, 449);
    EXPECT_LE(brightest(tint), 80) << "column " << x << ": " << tint;
    std::array<int, 3> band{plain.r, plain.g, plain.b};
    const std::array<int, 3> tinted{tint.r, tint.g, tint.b};
    const auto lead = std::max_element(band.begin(), band.end()) - band.begin();
    const int leader = band.at(std::size_t(lead));
    band.at(std::size_t(lead)) = 0;
    if (leader - *std::max_element(band.begin(), band.end()) >= 40) {
      EXPECT_EQ(std::max_element(tinted.begin(), tinted.end()) - tinted.begin(), lead)
          << "column " << x << ": " << tint << " under " << plain;
    }
    if (leader >= 128) {
      EXPECT_GE(difference(tint, Rgb{11, 9, 13}), 10) << "column " << x << ": " << tint;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Axis strip, tick marks and texts

// Ticks: one column at 0 nm, two columns 225k − 1..225k every 500 nm, two at the right edge.
std::vector<std::pair<int, int>> tickSpans() {
  std::vector<std::pair<int, int>> spans{{0, 0}};
  for (int k = 1; k <= 9; ++k) {
    spans.emplace_back(225 * k - 1, 225 * k);
  }
  spans.emplace_back(2248, 2249);
  return spans;
}

struct TextCase {
  const char* name;
  Box box;
  bool crisp;  // crisp black; otherwise anti-aliased with core (1, 0, 3)
};

const std::array<TextCase, 12> texts{{
    {"Zero", {1, 9, 466, 479}, false},
    {"Caption", {34, 143, 462, 480}, true},
    {"Arrow", {151, 190, 464, 479}, false},
    {"Nm500", {209, 271, 466, 479}, false},
    {"Nm1000", {429, 502, 466, 479}, false},
    {"Nm1500", {657, 729, 466, 478}, false},
    {"Nm2000", {880, 953, 464, 476}, false},
    {"Nm2500", {1104, 1177, 464, 477}, false},
    {"Nm3000", {1329, 1402, 465, 478}, false},
    {"Nm3500", {1555, 1628, 466, 479}, false},
    {"Nm4000", {1780, 1853, 465, 478}, false},
    {"Nm4500", {2005, 2078, 465, 479}, false},
}};

bool inTick(int x, int y) {
  const auto spans = tickSpans();
  return y <= 463 && std::any_of(spans.begin(), spans.end(),
                                 [&](const auto& s) { return x >= s.first && x <= s.second; });
}

bool inTextBox(int x, int y) {
  return std::any_of(texts.begin(), texts.end(), [&](const TextCase& t) {
    return x >= t.box.left && x <= t.box.right && y >= t.box.top && y <= t.box.bottom;
  });
}

Box boxOf(const char* name) {
  return std::find_if(texts.begin(), texts.end(),
                      [&](const TextCase& t) { return std::string(t.name) == name; })
      ->box;
}

bool isInk(int x, int y) { return at(x, y) != stripGrey; }

// Together with this test, ink found inside a text's box is that text's whole ink.
TEST_F(AxisStrip, IsPlainGreyOutsideTheTicksAndTexts) {
  for (int y = 451; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!inTick(x, y) && !inTextBox(x, y)) {
        ASSERT_EQ(at(x, y), stripGrey) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_F(AxisStrip, TicksHangDarkGreyFromTheTopWithAMidGreyEnd) {
  for (const auto& [first, last] : tickSpans()) {
    for (int x = first; x <= last; ++x) {
      SCOPED_TRACE("column " + std::to_string(x));
      for (int y = 451; y <= 462; ++y) {
        const Rgb c = at(x, y);
        EXPECT_TRUE(std::min({c.r, c.g, c.b}) >= 10 && brightest(c) <= 28) << c << " in row " << y;
      }
      EXPECT_LE(difference(at(x, 463), Rgb{86, 86, 86}), 6) << at(x, 463) << " in row 463";
    }
  }
}

struct Ink {
  Box bounds;
  std::vector<int> columns;  // columns of the box that hold ink, ascending
};

Ink inkIn(Box box) {
  Ink ink{{box.right + 1, box.left - 1, box.bottom + 1, box.top - 1}, {}};
  for (int x = box.left; x <= box.right; ++x) {
    bool any = false;
    for (int y = box.top; y <= box.bottom; ++y) {
      if (isInk(x, y)) {
        any = true;
        ink.bounds = {std::min(ink.bounds.left, x), std::max(ink.bounds.right, x),
                      std::min(ink.bounds.top, y), std::max(ink.bounds.bottom, y)};
      }
    }
    if (any) {
      ink.columns.push_back(x);
    }
  }
  return ink;
}

// Rows from the top to the bottom of the ink in `box`; 0 when it holds none.
int inkHeight(Box box) {
  const Box bounds = inkIn(box).bounds;
  return std::max(0, bounds.bottom - bounds.top + 1);
}

// Maximal runs of adjacent ink columns: glyphs, or groups of touching glyphs.
std::vector<Box> columnRuns(const Ink& ink, Box box) {
  std::vector<Box> runs;
  for (int x : ink.columns) {
    if (runs.empty() || x != runs.back().right + 1) {
      runs.push_back({x, x, 0, 0});
    }
    runs.back().right = x;
  }
  for (Box& run : runs) {
    run = inkIn({run.left, run.right, box.top, box.bottom}).bounds;
  }
  return runs;
}

class StripText : public PictureTest, public testing::WithParamInterface<TextCase> {};

TEST_P(StripText, IsDrawnInsideItsBox) {
  const Ink ink = inkIn(GetParam().box);
  ASSERT_FALSE(ink.columns.empty()) << "no ink in the box";
}

TEST_P(StripText, IsDarkOnTheStrip) {
  const TextCase& t = GetParam();
  bool reachesCore = false;
  for (int y = t.box.top; y <= t.box.bottom; ++y) {
    for (int x = t.box.left; x <= t.box.right; ++x) {
      const Rgb c = at(x, y);
      if (c == stripGrey) {
        continue;
      }
      if (t.crisp) {
        ASSERT_EQ(c, (Rgb{0, 0, 0})) << "at " << x << ", " << y;
      } else {
        // Anti-aliasing mixes the core into the grey, so each channel lies between them.
        ASSERT_TRUE(c.r >= textCore.r && c.r <= stripGrey.r && c.g >= textCore.g &&
                    c.g <= stripGrey.g && c.b >= textCore.b && c.b <= stripGrey.b)
            << c << " at " << x << ", " << y;
        reachesCore = reachesCore || c == textCore;
      }
    }
  }
  EXPECT_TRUE(t.crisp || reachesCore) << "no pixel of the core colour";
}

INSTANTIATE_TEST_SUITE_P(PlotBackground, StripText, testing::ValuesIn(texts), caseName<TextCase>);

// ---------------------------------------------------------------------------------------
// Caption, zero label and arrow

// Lengths of the runs of ink met when walking `count` pixels from (x, y) in steps (dx, dy).
void collectRuns(int x, int y, int dx, int dy, int count, std::vector<int>& lengths) {
  int run = 0;
  for (int i = 0; i <= count; ++i, x += dx, y += dy) {
    if (i < count && isInk(x, y)) {
      ++run;
    } else if (run > 0) {
      lengths.push_back(run);
      run = 0;
    }
  }
}

int mostCommon(const std::vector<int>& values) {
  int best = 0;
  for (int v : values) {
    if (std::count(values.begin(), values.end(), v) >
        std::count(values.begin(), values.end(), best)) {
      best = v;
    }
  }
  return best;
}

TEST_F(Caption, CapitalsLowerCaseAndDescenderSitOnTheirRows) {
  const Box box = boxOf("Caption");
  const Ink ink = inkIn(box);
  const std::vector<Box> glyphs = columnRuns(ink, box);
  ASSERT_GE(glyphs.size(), 2U);
  EXPECT_EQ(glyphs[0].top, 462) << "capital W";
  EXPECT_EQ(glyphs[0].bottom, 476) << "capital W";
  EXPECT_EQ(glyphs[1].top, 466) << "lower-case a";
  EXPECT_EQ(glyphs[1].bottom, 476) << "lower-case a";
  EXPECT_EQ(ink.bounds.bottom, 480) << "descender of g";
}

TEST_F(Caption, StrokesAreTwoPixelsWide) {
  const Box box = boxOf("Caption");
  std::vector<int> across;
  std::vector<int> down;
  for (int y = box.top; y <= box.bottom; ++y) {
    collectRuns(box.left, y, 1, 0, box.right - box.left + 1, across);
  }
  for (int x = box.left; x <= box.right; ++x) {
    collectRuns(x, box.top, 0, 1, box.bottom - box.top + 1, down);
  }
  EXPECT_EQ(mostCommon(across), 2) << "vertical strokes";
  EXPECT_EQ(mostCommon(down), 2) << "horizontal strokes";
}

TEST_F(ZeroLabel, DigitIs13To14PixelsHigh) {
  const int digitHeight = inkHeight(boxOf("Zero"));
  EXPECT_GE(digitHeight, 13);
  EXPECT_LE(digitHeight, 14);
}

TEST_F(Arrow, ShaftIsSolidInRows470To471AndEdgedBy469And472) {
  // Columns 152..170 hold only the shaft; the head starts further right.
  for (int x = 152; x <= 170; ++x) {
    SCOPED_TRACE("column " + std::to_string(x));
    EXPECT_EQ(at(x, 470), textCore);
    EXPECT_EQ(at(x, 471), textCore);
    EXPECT_TRUE(isInk(x, 469));
    EXPECT_TRUE(isInk(x, 472));
    EXPECT_FALSE(isInk(x, 468));
    EXPECT_FALSE(isInk(x, 473));
  }
}

TEST_F(Arrow, PointsRightWithItsTipInColumn190) {
  const Box box = boxOf("Arrow");
  const Ink ink = inkIn(box);
  EXPECT_EQ(ink.bounds.left, 151);
  EXPECT_EQ(ink.bounds.right, 190) << "tip";
  const Box tip = inkIn({190, 190, box.top, box.bottom}).bounds;
  EXPECT_TRUE(tip.top >= 469 && tip.bottom <= 472) << "tip rows " << tip.top << ".." << tip.bottom;
  int tallest = box.left;
  for (int x = box.left; x <= box.right; ++x) {
    if (inkHeight({x, x, box.top, box.bottom}) >
        inkHeight({tallest, tallest, box.top, box.bottom})) {
      tallest = x;
    }
  }
  EXPECT_GE(tallest, 175) << "the head is at the right end";
  EXPECT_GE(inkHeight({tallest, tallest, box.top, box.bottom}), 12) << "head height";
}

// ---------------------------------------------------------------------------------------
// Tick labels

// Tick k (columns 225k − 1 and 225k) is labelled "<500·k> nm"; its box is in `texts`.
struct TickLabel {
  const char* name;
  int tick;
};

struct LabelInk {
  Box number;
  int gap;  // [px] empty columns between the number and "nm"
};

// The number is the ink before the widest gap between column runs; that gap is the space.
// The search reaches a few columns beyond the box, so that a label that slipped sideways
// shows up here too, not only as ink outside its box.
LabelInk labelInk(const TickLabel& label) {
  constexpr int slack = 6;  // [px] less than the distance to any other ink in these rows
  const Box inBox = boxOf(label.name);
  const Box box{inBox.left - slack, inBox.right + slack, inBox.top, inBox.bottom};
  const std::vector<Box> runs = columnRuns(inkIn(box), box);
  std::size_t split = 1;
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i].left - runs[i - 1].right > runs[split].left - runs[split - 1].right) {
      split = i;
    }
  }
  Box number = runs.front();
  for (std::size_t i = 1; i < split; ++i) {
    number = {number.left, runs[i].right, std::min(number.top, runs[i].top),
              std::max(number.bottom, runs[i].bottom)};
  }
  return {number, runs[split].left - runs[split - 1].right - 1};
}

class TickLabelText : public PictureTest, public testing::WithParamInterface<TickLabel> {};

TEST_P(TickLabelText, NumberIsCentredUnderItsTick) {
  const double tickCentre = 225.0 * GetParam().tick - 0.5;
  const Box number = labelInk(GetParam()).number;
  EXPECT_LE(std::abs((number.left + number.right) / 2.0 - tickCentre), 2.5)
      << "number in columns " << number.left << ".." << number.right << ", tick centre "
      << tickCentre;
}

TEST_P(TickLabelText, DigitsAre13To14PixelsHighAndAbout10Apart) {
  const Box number = labelInk(GetParam()).number;
  const auto digits = std::to_string(500 * GetParam().tick).size();
  const int digitHeight = inkHeight(number);
  EXPECT_GE(digitHeight, 13);
  EXPECT_LE(digitHeight, 14);
  const double pitch = double(number.right - number.left + 1) / double(digits);
  EXPECT_NEAR(pitch, 10.0, 1.5) << "number " << number.right - number.left + 1 << " px wide";
}

TEST_P(TickLabelText, UnitFollowsAfterOneSpace) {
  const int gap = labelInk(GetParam()).gap;
  EXPECT_GE(gap, 3);
  EXPECT_LE(gap, 10);
}

INSTANTIATE_TEST_SUITE_P(PlotBackground, TickLabelText,
                         testing::Values(TickLabel{"Nm500", 1}, TickLabel{"Nm1000", 2},
                                         TickLabel{"Nm1500", 3}, TickLabel{"Nm2000", 4},
                                         TickLabel{"Nm2500", 5}, TickLabel{"Nm3000", 6},
                                         TickLabel{"Nm3500", 7}, TickLabel{"Nm4000", 8},
                                         TickLabel{"Nm4500", 9}),
                         caseName<TickLabel>);

}  // namespace
