// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/curve_sound.h"
#include "calc/number_text.h"
#include "calc/plot_geometry.h"
#include "calc/values_table.h"
#include "calc/window_choices.h"
#include "plot/bitmap.h"
#include "plot/curve_plotter.h"
#include "plot/line.h"
#include "test_support/case_name.h"
#include "test_support/fake_calculator_port.h"

namespace {

// The page as a script would see it: the six texts, the colour, the errors, and the plot
// picture put together from the parts shown, 4 bytes a pixel; and every call in its order.
class RecordingView final : public web::PageView {
 public:
  // Indexed by the number of the DisplayText field, so a later text replaces the earlier one and
  // the array holds what the page shows last.
  std::array<std::string, 6> texts;
  std::uint32_t colour = 0;
  std::vector<std::string> errors;
  // Starts as zeros, while a shown pixel has 255 as its fourth byte. A region the page failed to
  // show would therefore differ from the desktop's picture.
  std::vector<std::uint8_t> picture =
      std::vector<std::uint8_t>(std::size_t{calc::kPlotWidth} * calc::kPlotHeight * 4, 0);
  int partsShown = 0;
  std::vector<std::string> calls;

  void showText(calc::DisplayText field, const std::string& text) override {
    texts[static_cast<std::size_t>(field)] = text;
    calls.push_back("text " + std::to_string(static_cast<int>(field)) + " " + text);
  }
  void showColour(std::uint32_t c) override {
    colour = c;
    calls.push_back("colour " + std::to_string(c));
  }
  // Copies only the part said to have changed, as the page puts only that on its canvas.
  void showPlotPart(int left, int top, int width, int height,
                    std::span<const std::uint8_t> shown) override {
    // The page must hand over the whole picture, not just the part. The check also comes before
    // the copy below, which reads at offsets of the whole picture; on a mismatch it leaves this
    // method.
    ASSERT_EQ(shown.size(), picture.size());
    calls.push_back("part " + std::to_string(left) + " " + std::to_string(top) + " " +
                    std::to_string(width) + " " + std::to_string(height));
    for (int y = top; y < top + height; ++y) {
      // The byte offset of the row's first changed pixel: at a width of 2250, left 10 and top 2
      // give (2 × 2250 + 10) × 4 = 18040.
      const std::size_t start = (std::size_t(y) * calc::kPlotWidth + std::size_t(left)) * 4;
      std::memcpy(&picture[start], &shown[start], std::size_t(width) * 4);
    }
    // Tests compare this count before and after an action to show that nothing was painted.
    ++partsShown;
  }
  void showFault(const calc::FloatingPointFault& fault) override { errors.push_back(fault.what()); }
  void showKeptCurves(const std::vector<calc::PlacedKeptCurve>& curves,
                      std::span<const std::uint8_t> shown) override {
    kept = curves;
    // Copied, because the span shows the page's own layer, which a later redraw changes.
    lines.assign(shown.begin(), shown.end());
    ++keptShown;
    // Only the number of curves is logged; their lines are compared through `lines`.
    calls.push_back("kept " + std::to_string(curves.size()));
  }
  std::vector<calc::PlacedKeptCurve> kept;
  std::vector<std::uint8_t> lines;  // the kept curves' layer, 4 bytes a pixel
  int keptShown = 0;
};

// A background with something in every area the curve may cross: a grey ground, a blue band
// and a white line, as the real one has.
plot::Bitmap testBackground() {
  plot::Bitmap bitmap(calc::kPlotWidth, calc::kPlotHeight);
  for (int y = 0; y < calc::kPlotHeight; ++y) {
    for (int x = 0; x < calc::kPlotWidth; ++x) {
      const bool band = x >= 170 && x < 340;
      bitmap.setPixel(x, y,
                      y == 400 ? plot::rgb(255, 255, 255)
                      : band   ? plot::rgb(0, 0, 200)
                               : plot::rgb(77, 77, 77));
    }
  }
  return bitmap;
}

// What the desktop's redraw makes of the curve `points` over `background`, 4 bytes a pixel.
std::vector<std::uint8_t> desktopPicture(const plot::Bitmap& background,
                                         const calc::CurvePointTable& points) {
  plot::Bitmap picture(background.width(), background.height());
  // Drawn whole onto a new picture, with no changed parts involved, so it is an independent
  // measure for a picture the page put together piece by piece.
  plot::DrawCurve(picture, background, points);
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::uint8_t* pixel = picture.pixelBytes(x, y);
      // The bitmap gives three bytes a pixel; the fourth is added so that the result compares byte
      // for byte with what the view recorded.
      rgba.insert(rgba.end(), {pixel[0], pixel[1], pixel[2], 0xFF});
    }
  }
  return rgba;
}

// The order of the members matters: the page keeps a reference to the view, and its constructor
// argument is made from the background, so both must exist before it. The constructor also calls
// start(), so tests that use the fixture begin with a curve already shown.
struct PageFixture {
  plot::Bitmap background = testBackground();
  RecordingView view;
  web::Page page;

  PageFixture(int temperature, bool automatic)
      : page(view, temperature, automatic, plot::RunLengthPicture::of(background), ".") {
    page.start();
  }

  // The page shows what the calculator computes for `temperature`, as the desktop would.
  void expectDesktopState(std::int16_t temperature, bool automatic) const {
    // A new calculator run once at this temperature. However many steps the page took to get here,
    // it must show the same as a single cycle from the beginning.
    test::FakeCalculator desktop(temperature, automatic);
    desktop.run();
    EXPECT_EQ(view.texts, desktop.port.texts);
    EXPECT_EQ(view.colour, desktop.port.colour);
    // Compared as a bool, so that a mismatch prints the message with the temperature and not the
    // contents of two pixel vectors.
    EXPECT_TRUE(view.picture == desktopPicture(background, desktop.port.drawn))
        << "the page's plot differs from the desktop's at " << temperature << " K";
    // The errors gather from the start on, so a fault in an earlier step of the test fails here as
    // well.
    EXPECT_TRUE(view.errors.empty());
  }
};

struct StartCase {
  const char* why;
  // An int, wider than the position shown, so that a case can ask for 70000.
  int temperature;  // [K] asked for
  bool automatic;
  std::int16_t shown;  // [K]
};

class PageStart : public testing::TestWithParam<StartCase> {};

// The desktop is run at the temperature shown, not the one asked for, so a value outside the range
// must give the complete picture of the end it was moved to.
TEST_P(PageStart, ShowsTheDesktopsTextsColourAndPlot) {
  const StartCase& c = GetParam();
  PageFixture fixture(c.temperature, c.automatic);
  EXPECT_EQ(fixture.page.position(), c.shown);
  fixture.expectDesktopState(c.shown, c.automatic);
}

// The last two cases test the clamp from both sides. Cut to 16 bits, 70000 would be 4464, a
// temperature within the range, so only a clamp made before the narrowing gives 30000.
INSTANTIATE_TEST_SUITE_P(
    States, PageStart,
    testing::Values(StartCase{"default", 5800, true, 5800},
                    StartCase{"fixed scale, hot curve leaves the picture", 13000, false, 13000},
                    StartCase{"lowest", 1000, true, 1000},
                    StartCase{"highest, fixed", 30000, false, 30000},
                    StartCase{"below the range is its lowest end", -5, true, 1000},
                    StartCase{"beyond 16 bits is the highest end", 70000, false, 30000}),
    caseName<StartCase>);

// Steps paint only what changed; the picture put together from those parts is still the one
// the desktop draws, across both scalings and a step that clears most of the picture.
TEST(PageSteps, KeepThePictureTheDesktopsAfterEveryStep) {
  // Three steps of 100 K reach 29800, 29900 and 30000; the fourth finds the end of the range and
  // must leave the picture alone.
  PageFixture fixture(29700, false);
  for (int i = 0; i < 4; ++i) {
    fixture.page.arrowStep(true);
  }
  fixture.expectDesktopState(30000, false);
  // Switches to automatic scaling, goes to 2500 K and then takes the page step of 1000 K down,
  // which gives the 1500 K expected below.
  ASSERT_TRUE(fixture.page.click("RadioButton3"));
  ASSERT_TRUE(fixture.page.click("Button7"));
  fixture.page.arrowStep(false, true);
  fixture.expectDesktopState(1500, true);
}

// A step prepared ahead shows what the step's own cycle shows, call for call: the same texts,
// colour, plot parts and kept curves in the same order, whichever way it was prepared, and also
// after a change made between the preparing and the step; and the page's state is the step's.
TEST(PageSteps, PreparedAheadShowWhatTheirOwnCycleShows) {
  using Prepare = std::function<void(bool up)>;
  struct Action {
    const char* why;
    std::function<void(web::Page&, const Prepare&)> act;
  };
  // Most actions prepare one way, do something else or nothing, then step.
  const auto prepareThenStep = [](bool way, std::function<void(web::Page&)> between, bool up,
                                  bool pageStep = false) {
    // Captured by value, because the returned function runs after prepareThenStep's own parameters
    // are gone.
    return [=](web::Page& page, const Prepare& prepare) {
      prepare(way);
      // A nullptr makes an empty function, which tests false here; calling it would throw.
      if (between) {
        between(page);
      }
      page.arrowStep(up, pageStep);
    };
  };
  const auto click = [](const char* control) {
    return [control](web::Page& page) { page.click(control); };
  };
  // The actions run one after another on the same two pages, so each begins where the last one
  // ended and their order matters. The step size of 1000 K chosen in the fourth, for example,
  // holds for the rest: the preset at 13000 K is followed by a step to 12000.
  const Action actions[] = {
      {"a step up prepared up", prepareThenStep(true, nullptr, true)},
      {"a step down prepared up", prepareThenStep(true, nullptr, false)},
      {"a step down prepared down", prepareThenStep(false, nullptr, false)},
      {"a larger step size chosen after preparing",
       prepareThenStep(true, click("RadioButton5"), true)},
      {"a preset after preparing", prepareThenStep(false, click("Button4"), false)},
      {"the fixed scale after preparing", prepareThenStep(true, click("RadioButton4"), true)},
      {"with kept curves", [](web::Page& page, const Prepare& prepare) {
         // Nothing clears this curve afterwards, so the later actions also compare kept lines.
         page.keepCurve();
         prepare(true);
         page.arrowStep(true);
       }},
      {"the page step after preparing", prepareThenStep(false, nullptr, false, true)},
      {"in the logarithmic view", [](web::Page& page, const Prepare& prepare) {
         // prepareStep prepares nothing in this view, so the step must run its own cycle. The view
         // is switched off again so that the actions after it can use prepared steps.
         page.setLogarithmic(true);
         prepare(true);
         page.arrowStep(true);
         page.setLogarithmic(false);
       }},
      {"a typed temperature after preparing",
       prepareThenStep(true, [](web::Page& page) { page.typeTemperature("29950"); }, true)},
      {"at the range's end", prepareThenStep(true, nullptr, true)},
      {"back from the end, prepared twice", [](web::Page& page, const Prepare& prepare) {
         // The page stands at 30000 K here, so preparing upwards does nothing, and the way down
         // must still be prepared and used.
         prepare(true);
         prepare(false);
         page.arrowStep(false);
       }},
      {"both ways prepared, down then up, each prepared again",
       [](web::Page& page, const Prepare& prepare) {
         // The third call finds its way already prepared and must leave it as it is, even though
         // the other way was prepared in between. The steps go from 29000 K to 28000, 29000 and
         // 30000, so they also turn round once.
         for (const bool up : {false, true, true}) {
           prepare(up);
           prepare(!up);
           prepare(up);
           page.arrowStep(up);
         }
       }},
  };
  // Two pages with the same history; only this one ever prepares a step.
  PageFixture ahead(5800, true);
  PageFixture plain(5800, true);
  for (const Action& action : actions) {
    // Emptied before each action, so that a difference is reported under the action that caused
    // it.
    ahead.view.calls.clear();
    plain.view.calls.clear();
    action.act(ahead.page, [&ahead](bool up) { ahead.page.prepareStep(up); });
    // The same action with a preparation that does nothing, so every step on this page runs its
    // own cycle.
    action.act(plain.page, [](bool) {});
    // The order and the extent of the calls are compared too, which the final texts and pixels
    // alone would not reveal.
    EXPECT_EQ(ahead.view.calls, plain.view.calls) << action.why;
    EXPECT_EQ(ahead.view.texts, plain.view.texts) << action.why;
    EXPECT_EQ(ahead.view.colour, plain.view.colour) << action.why;
    EXPECT_TRUE(ahead.view.picture == plain.view.picture) << action.why;
    EXPECT_TRUE(ahead.view.lines == plain.view.lines) << action.why;
    EXPECT_EQ(ahead.page.position(), plain.page.position()) << action.why;
    // position() reads the page's own field, while the values come from the temperature in the
    // calculator's state. Comparing both catches a step that moved the position but kept the old
    // state.
    EXPECT_EQ(ahead.page.valuesCsv(), plain.page.valuesCsv()) << action.why;  // the state's own
  }
  // Two pages can agree and both be wrong, so the last state is also held against the desktop's.
  // The scale is fixed because an earlier action clicked RadioButton4.
  plain.expectDesktopState(plain.page.position(), false);
}

struct StepCase {
  const char* why;
  int start;  // [K]
  const char* stepButton;
  bool up;
  bool pageStep;
  std::int16_t expected;  // [K]
};

class ArrowStep : public testing::TestWithParam<StepCase> {};

TEST_P(ArrowStep, MovesByTheChosenStepWithinTheRange) {
  const StepCase& c = GetParam();
  PageFixture fixture(c.start, true);
  ASSERT_TRUE(fixture.page.click(c.stepButton));
  // Read after the step size was chosen, so that only the arrow step can change it.
  const std::string before = fixture.view.texts[0];
  const bool moved = fixture.page.arrowStep(c.up, c.pageStep);
  EXPECT_EQ(fixture.page.position(), c.expected);
  // A step cut short by the end of the range still counts as moved: 29950 to 30000 is only 50 K,
  // but it returns true.
  EXPECT_EQ(moved, c.expected != c.start);
  EXPECT_EQ(fixture.view.texts[0] != before, moved) << "the cycle runs exactly when it moved";
}

// The page step goes from 5800 to 4800 although 10 K is chosen. At the bottom, 1500 - 1000 would
// be 500 and is held at 1000.
INSTANTIATE_TEST_SUITE_P(
    Steps, ArrowStep,
    testing::Values(StepCase{"10 K up", 5800, "RadioButton1", true, false, 5810},
                    StepCase{"100 K down", 5800, "RadioButton2", false, false, 5700},
                    StepCase{"1000 K up", 5800, "RadioButton5", true, false, 6800},
                    StepCase{"page step ignores the step size", 5800, "RadioButton1", false, true,
                             4800},
                    StepCase{"stops at the top", 29950, "RadioButton2", true, false, 30000},
                    StepCase{"nothing beyond the top", 30000, "RadioButton1", true, false, 30000},
                    StepCase{"stops at the bottom", 1500, "RadioButton5", false, true, 1000},
                    StepCase{"nothing below the bottom", 1000, "RadioButton2", false, false, 1000}),
    caseName<StepCase>);

struct ClickCase {
  const char* why;
  const char* control;
  std::int16_t temperature;  // [K] after the click, from 5800 K
  int step;                  // [K]
};

class Click : public testing::TestWithParam<ClickCase> {};

// Checks the position, the step size and the whole display, so a button that should only change
// the step size fails if it also moves the temperature.
TEST_P(Click, RunsTheControlsHandler) {
  const ClickCase& c = GetParam();
  PageFixture fixture(5800, true);
  EXPECT_TRUE(fixture.page.click(c.control));
  EXPECT_EQ(fixture.page.position(), c.temperature);
  EXPECT_EQ(fixture.page.step(), c.step);
  fixture.expectDesktopState(c.temperature, true);
}

// The step buttons keep 5800 K, and the presets keep the starting step size. Switching the scaling
// off is not among these cases, because the test expects automatic scaling throughout.
INSTANTIATE_TEST_SUITE_P(
    Controls, Click,
    testing::Values(ClickCase{"Sun", "Button1", calc::kSun, calc::kStartStep},
                    ClickCase{"Proxima Centauri", "Button3", calc::kProxima, calc::kStartStep},
                    ClickCase{"Regulus", "Button4", calc::kRegulus, calc::kStartStep},
                    ClickCase{"Light Bulb", "Button7", calc::kLightBulb, calc::kStartStep},
                    ClickCase{"10 K", "RadioButton1", 5800, calc::kSmallStep},
                    ClickCase{"1000 K", "RadioButton5", 5800, calc::kLargeStep},
                    ClickCase{"scaling on", "RadioButton3", 5800, calc::kStartStep}),
    caseName<ClickCase>);

TEST(Click, ScalingOffShowsTheFixedScale) {
  PageFixture fixture(13000, true);
  // At 13000 K the curve leaves the picture in the fixed scale, so the two scalings give clearly
  // different plots.
  ASSERT_TRUE(fixture.page.click("RadioButton4"));
  fixture.expectDesktopState(13000, false);
}

TEST(Click, AnythingButAButtonRunsNothing) {
  PageFixture fixture(5800, true);
  // Counted after the start, whose own painting must not be taken for a reaction to a click.
  const int partsBefore = fixture.view.partsShown;
  // Close misses are included: another number, a small first letter, a trailing space and an empty
  // name, so matching only a part of the name or ignoring case would fail.
  for (const char* name : {"Button9", "Edit1", "", "button1", "Button1 "}) {
    EXPECT_FALSE(fixture.page.click(name)) << name;
  }
  EXPECT_EQ(fixture.view.partsShown, partsBefore);
  EXPECT_EQ(fixture.page.position(), 5800);
}

struct TypedCase {
  const char* why;
  const char* text;
  calc::TemperatureFault fault;
  std::int16_t temperature;  // [K] afterwards, from 5800 K
};

class TypedTemperature : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTemperature, GoesThereOrSaysWhyNot) {
  const TypedCase& c = GetParam();
  PageFixture fixture(5800, true);
  const int partsBefore = fixture.view.partsShown;
  EXPECT_EQ(fixture.page.typeTemperature(c.text), c.fault);
  EXPECT_EQ(fixture.page.position(), c.temperature);
  // Only a refused text must paint nothing; an accepted one runs a cycle, which may paint any
  // number of parts.
  if (c.fault != calc::TemperatureFault::None) {
    EXPECT_EQ(fixture.view.partsShown, partsBefore);
  }
  // Holds for both outcomes: a refused text must leave the complete display of 5800 K in place.
  fixture.expectDesktopState(c.temperature, true);
}

// 8765 shows that a typed value is not rounded to a step, 999 lies just below the range, and 8e3
// is refused although it could be read as 8000.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedTemperature,
    testing::Values(TypedCase{"between steps", "8765", calc::TemperatureFault::None, 8765},
                    TypedCase{"below", "999", calc::TemperatureFault::BelowRange, 5800},
                    TypedCase{"not a number", "8e3", calc::TemperatureFault::NotWholeNumber, 5800},
                    TypedCase{"empty", "", calc::TemperatureFault::Empty, 5800}),
    caseName<TypedCase>);

// Kept curves follow the current curve's scale through every later step, as the desktop's do.
TEST(PageKeptCurves, AreShownInTheCurrentCurvesScaleAfterEveryStep) {
  // Begins in the fixed scale, so the later change to automatic scaling must move the curves
  // already kept.
  PageFixture fixture(5800, false);
  fixture.page.keepCurve();
  fixture.page.click("Button4");  // Regulus, 13000 K
  fixture.page.keepCurve();
  fixture.page.keepCurve();  // the same temperature again: nothing new
  ASSERT_EQ(fixture.view.kept.size(), 2u);
  ASSERT_TRUE(fixture.page.click("RadioButton3"));  // automatic scaling changes the scale
  fixture.page.arrowStep(false);
  // One 100 K step down from 13000 K. This calculator supplies the scale into which both kept
  // curves must have been placed.
  test::FakeCalculator desktop(12900, true);
  desktop.run();
  for (const calc::PlacedKeptCurve& curve : fixture.view.kept) {
    EXPECT_EQ(curve.points, calc::ScaledCurvePoints(curve.temperature, desktop.state.CurveScale))
        << curve.temperature << " K";
  }
  // The oldest comes first, and keeping 13000 K twice has left it in the list once.
  EXPECT_EQ(fixture.view.kept[0].temperature, 5800);
  EXPECT_EQ(fixture.view.kept[1].temperature, 13000);
  EXPECT_NE(fixture.view.kept[0].colour, fixture.view.kept[1].colour);
  fixture.page.clearKeptCurves();
  EXPECT_TRUE(fixture.view.kept.empty());
  // Read after the clearing, which itself shows the empty list once; from here on a step must add
  // nothing to the count.
  const int shown = fixture.view.keptShown;
  fixture.page.arrowStep(true);
  EXPECT_EQ(fixture.view.keptShown, shown) << "nothing kept, nothing to show";
}

// The kept curves' layer holds the pixels the desktop's layer traces for their lines, each
// curve's in its colour over those before it, and nothing else; a step draws the lines anew in
// the new scale without a pixel of the old ones, and clearing the curves clears the layer.
TEST(PageKeptCurves, LinesAreTheTracedPixelsInTheirColoursAndNothingElse) {
  PageFixture fixture(5800, true);
  for (const char* preset : {"Button3", "Button4", "Button7"}) {  // 3040, 13000, 2500 K
    fixture.page.click(preset);
    fixture.page.keepCurve();
  }
  ASSERT_EQ(fixture.view.kept.size(), 3u);
  const auto expectTracedLines = [&fixture](const char* when) {
    // Begins clear, so a pixel left over from an earlier scale shows up as a difference.
    std::vector<std::uint8_t> expected(fixture.view.picture.size(), 0);
    for (const calc::PlacedKeptCurve& curve : fixture.view.kept) {
      std::vector<calc::TPoint> pixels;
      plot::tracePolyline(std::span(curve.points.data(), calc::kCurveSampleCount),
                          {0, 0, calc::kPlotWidth, calc::kPlotHeight},
                          {curve.dash.on, curve.dash.off}, pixels);
      // Without a traced pixel the comparison would say nothing about this curve. The assertion
      // leaves only the lambda, not the test.
      ASSERT_FALSE(pixels.empty()) << curve.temperature << " K " << when;
      for (const calc::TPoint pixel : pixels) {
        const std::size_t at = (std::size_t(pixel.Y) * calc::kPlotWidth + std::size_t(pixel.X)) * 4;
        const std::uint8_t rgba[] = {std::uint8_t(curve.colour >> 16),
                                     std::uint8_t(curve.colour >> 8), std::uint8_t(curve.colour),
                                     0xFF};
        // The curves come oldest first, so where lines cross, the later colour is written last and
        // remains.
        std::memcpy(&expected[at], rgba, sizeof rgba);
      }
    }
    EXPECT_TRUE(fixture.view.lines == expected) << "the kept curves' lines " << when;
  };
  expectTracedLines("after keeping three");
  fixture.page.arrowStep(true);  // automatic scaling: every kept curve in a new scale
  expectTracedLines("after a step");
  fixture.page.clearKeptCurves();
  // The layer keeps its size when it is cleared, so the bytes are tested for zero, not the vector
  // for emptiness.
  EXPECT_TRUE(std::all_of(fixture.view.lines.begin(), fixture.view.lines.end(),
                          [](std::uint8_t byte) { return byte == 0; }))
      << "nothing kept, the layer clear";
}

// A lesson puts its temperature, scaling and kept curves into effect in one cycle, as the
// desktop shows them; the page's state as a lesson gives the same file back.
TEST(PageLessons, OpenInTheirStateAndSaveTheSameFile) {
  PageFixture fixture(5800, true);
  // Scaling, temperature and kept curves all differ from the fixture's, so none of them can pass
  // by having been there before.
  const calc::Lesson stars{13000, false, {3040, 5800}, 400, "de", "Three stars"};
  const std::string text = calc::LessonText(stars);
  // The lesson's language, "de", is among those offered.
  const calc::LessonReading reading = fixture.page.openLesson(text, {"en", "de"});
  ASSERT_EQ(reading.fault, calc::LessonFault::None);
  fixture.expectDesktopState(13000, false);
  ASSERT_EQ(fixture.view.kept.size(), 2u);
  EXPECT_EQ(fixture.view.kept[0].temperature, 3040);
  // The second curve kept gets the second dash, so the order in the lesson also decides how the
  // lines look.
  EXPECT_EQ(fixture.view.kept[1].dash, calc::KeptCurveSet::kDashes[1]);
  // The plot's position, the title and the language are handed back in, because the page does not
  // store them; the rest must come from its own state.
  EXPECT_EQ(fixture.page.lesson(400, "Three stars", "de"), stars);
}

TEST(PageLessons, AFileThatIsNoLessonChangesNothing) {
  PageFixture fixture(2500, true);
  // Gives the page a kept curve that a refused file could wrongly clear.
  fixture.page.keepCurve();
  const int partsBefore = fixture.view.partsShown;
  const std::string text = calc::LessonText({13000, false, {}, 0, "", ""});
  const calc::LessonReading reading =
      fixture.page.openLesson(text.substr(0, text.size() / 2), {"en"});
  EXPECT_EQ(reading.fault, calc::LessonFault::Damaged);
  EXPECT_EQ(fixture.view.partsShown, partsBefore);
  // Reading the page out as a lesson checks temperature, scaling and kept curves in one
  // comparison.
  EXPECT_EQ(fixture.page.lesson(0, "", ""), (calc::Lesson{2500, true, {2500}, 0, "", ""}));
}

// The page's trial is the trial at its temperature in its decimal separator; its CSV is the
// trials' CSV.
TEST(PageTrials, AreTheTrialsAtItsTemperatures) {
  PageFixture fixture(3040, true);
  const calc::Trial trial = fixture.page.trial();
  EXPECT_EQ(trial.temperature, 3040);
  // Wien's law gives the same figure: 2,897,772 nm·K divided by 3040 K is about 953 nm.
  EXPECT_EQ(trial.peakWavelength, "953");
  EXPECT_EQ(fixture.page.trialsCsv({3040, 5800}, false),
            calc::TrialsCsv({calc::TrialAt(3040, "."), calc::TrialAt(5800, ".")}));
}

TEST(PageValues, AreTheCurrentAndTheKeptCurvesAsTheDesktopWritesThem) {
  PageFixture fixture(2500, true);
  fixture.page.keepCurve();
  fixture.page.click("Button1");
  // The preset moved the current curve to 5800 K, while the one kept before it stays at 2500 K.
  EXPECT_EQ(fixture.page.valuesCsv(), calc::ValuesCsv(5800, {2500}));
  const std::string csv = fixture.page.valuesCsv();
  // Only the header row is spelled out here; it fixes the order of the columns, the current curve
  // before the kept one.
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_5800_K,"
            "spectral_exitance_W_per_m2_per_nm_at_2500_K");
  EXPECT_EQ(fixture.page.valuesCsv(true), calc::ValuesCsv(5800, {2500}, calc::RegionalCsv(".")));
}

TEST(PageReadout, GivesTheColumnsValuesInTheDecimalSeparatorOfThePage) {
  plot::Bitmap background = testBackground();
  RecordingView view;
  // Built without the fixture, which uses a point as separator and has already started its page.
  web::Page page(view, 5800, true, plot::RunLengthPicture::of(background), ",");
  EXPECT_FALSE(page.readout(225).has_value()) << "nothing before the start";
  page.start();
  const std::optional<web::ReadoutTexts> readout = page.readout(900);  // 2000 nm at 0.45 px/nm
  ASSERT_TRUE(readout.has_value());
  // The calculator's own numbers for the column, so the test covers the texts the page makes of
  // them and not the physics.
  const std::optional<calc::Readout> expected = calc::ReadoutAtColumn(900, 5800);
  EXPECT_EQ(readout->wavelengthNm, expected->wavelengthNm);
  EXPECT_EQ(readout->exitance, calc::significantText(expected->exitancePerNm, 3, ","));
  EXPECT_EQ(readout->percent, calc::significantText(expected->percentOfMaximum, 3, ","));
  // Makes sure that this value has a decimal separator at all; a whole number would pass the
  // comparison above with any separator.
  EXPECT_NE(readout->percent.find(','), std::string::npos) << readout->percent;
  EXPECT_FALSE(page.readout(0).has_value()) << "left of the first sample";
}

// The logarithmic view shows the desktop's logarithmic curve and decades, kept curves on the same
// axis; switched off, the page is as before.
TEST(PageLogarithmicView, IsTheDesktopsOnItsAxis) {
  PageFixture fixture(3040, true);
  // Copied, because the view's picture is overwritten as soon as the other view is drawn.
  const std::vector<std::uint8_t> linear = fixture.view.picture;
  // Kept while the linear view is on, so the switch itself must place the curve on the new axis.
  fixture.page.keepCurve();
  fixture.page.setLogarithmic(true);
  test::FakeCalculator desktop(3040, true);
  desktop.run();
  // The desktop's cycle ran in the linear view; only the flag passed here turns its state into a
  // logarithmic placement.
  const calc::CurvePlacement placement = calc::PlacementOf(desktop.state, true);
  EXPECT_TRUE(fixture.view.picture ==
              desktopPicture(fixture.background,
                             calc::PlaceCurve(calc::ExitancesOfCurve(3040), placement)));
  const calc::LogAxisTexts decades = calc::LogAxisTextsOf(calc::LogAxisOf(desktop.state), ".");
  EXPECT_EQ(fixture.view.texts[static_cast<std::size_t>(calc::DisplayText::TopAxisValue)],
            decades.top);
  EXPECT_EQ(fixture.view.texts[static_cast<std::size_t>(calc::DisplayText::MiddleAxisValue)],
            decades.middle);
  ASSERT_EQ(fixture.view.kept.size(), 1u);
  // The kept curve has the current temperature, so both must lie on the very same points.
  EXPECT_EQ(fixture.view.kept[0].points, calc::PlaceCurve(calc::ExitancesOfCurve(3040), placement));
  fixture.page.setLogarithmic(false);
  // Switching back must restore the picture to the byte, with no trace of the logarithmic curve.
  EXPECT_TRUE(fixture.view.picture == linear);
  fixture.expectDesktopState(3040, true);
}

// The cursor, the band and the sounds give what the desktop computes for them.
TEST(PageExploring, GivesTheDesktopsNumbers) {
  plot::Bitmap background = testBackground();
  RecordingView view;
  web::Page page(view, 5800, true, plot::RunLengthPicture::of(background), ",");
  EXPECT_FALSE(page.cursor(499, 500, std::nullopt).has_value()) << "nothing before the start";
  page.start();
  // The move passes 380 nm, where the visible range begins, then the band's start at 450 and the
  // maximum near 500 nm (2,897,772 / 5800 is about 499.6). The band's end at 600 lies beyond the
  // move and must not be reported.
  const std::optional<web::Page::CursorTexts> cursor = page.cursor(370, 500, calc::Band{450, 600});
  ASSERT_TRUE(cursor.has_value());
  EXPECT_EQ(cursor->readout.wavelengthNm, 500);
  EXPECT_EQ(cursor->readout.exitance, "8,43 × 10⁴");
  EXPECT_EQ(cursor->reached,
            (std::vector<calc::Landmark>{calc::Landmark::VisibleStart, calc::Landmark::BandStart,
                                         calc::Landmark::Maximum}));
  // With no band given, the next landmark above 500 nm is the end of the visible range.
  EXPECT_EQ(page.nextLandmark(500, true, std::nullopt), 750);
  const std::optional<calc::BandValues> band = page.bandValues({380, 750});
  ASSERT_TRUE(band.has_value());
  // The band from 380 to 750 nm is the visible range itself, so its share must read the same as
  // the one the cycle displays.
  EXPECT_EQ(band->shareText + calc::kShareUnit,
            view.texts[static_cast<std::size_t>(calc::DisplayText::VisibleShare)]);
  EXPECT_EQ(band->powerText, "2,819 × 10⁷");
  EXPECT_EQ(page.sweep(), calc::CurveSweep(5800));
  EXPECT_EQ(page.cursorTone(500), calc::CursorToneAt(500, 5800));
}

}  // namespace
