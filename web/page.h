// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The browser edition's window behind its page: the spin control's position and step, the
// scaling switch, the handlers of the controls, and the calculator's port. What the page shows
// goes out through a PageView; the page calls the handlers as the user works the controls.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/band.h"
#include "calc/calculator.h"
#include "calc/curve_cursor.h"
#include "calc/kept_curves.h"
#include "calc/lesson.h"
#include "calc/temperature_text.h"
#include "calc/trials.h"
#include "plot/curve_plotter.h"
#include "plot/pixel_row.h"
#include "plot/run_length_picture.h"

namespace web {

// What the page shows; implemented in the page's script, and by a fake in the tests.
class PageView {
 public:
  virtual ~PageView() = default;
  virtual void showText(calc::DisplayText field, const std::string& text) = 0;
  // The colour circle's colour, 0x00BBGGRR.
  virtual void showColour(std::uint32_t colour) = 0;
  // Rows top..top + height − 1, columns left..left + width − 1 of the plot picture have
  // changed in `picture`: the whole picture, kept by the page, 4 bytes a pixel (R, G, B, 255),
  // rows of calc::kPlotWidth pixels top to bottom. It stays where it is while the page lives.
  virtual void showPlotPart(int left, int top, int width, int height,
                            std::span<const std::uint8_t> picture) = 0;
  // A fault of the calculator, which the page says in its error box in its language.
  virtual void showFault(const calc::FloatingPointFault& fault) = 0;
  // The kept curves, oldest first, in the current curve's scale, and their lines as the desktop
  // draws them: `lines` is a layer of the whole picture, laid out as showPlotPart's, with each
  // line's pixels in its colour (R, G, B, 255; a later curve's over an earlier one's) and
  // every other pixel clear (0, 0, 0, 0); it stays where it is while the page lives. After
  // every change of the kept curves or of the current curve. None: nothing is kept.
  virtual void showKeptCurves(const std::vector<calc::PlacedKeptCurve>& curves,
                              std::span<const std::uint8_t> lines) = 0;
};

// What the readout shows for a column of the plot picture, its numbers written out.
struct ReadoutTexts {
  std::int64_t wavelengthNm;  // [nm]
  std::string exitance;       // [W/(m²·nm)] three significant digits
  std::string percent;        // [%] of the curve's maximum, three significant digits
};

// The same handlers as the desktop window's, on the same calculator.
class Page final : public calc::CalculatorPort {
 public:
  // The window as it opens: `temperature` (1000..30000 K) and the scaling switch, over the
  // plot background `background` (2250 × 484). `separator` is the decimal separator.
  Page(PageView& view, int temperature, bool automaticScaling, plot::RunLengthPicture background,
       std::string separator);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // The start: the calculator set up, the whole plot shown, then the first cycle.
  void start();

  // The arrows: one step up or down by the step size (or by the page step), stopping at the
  // range's ends; a step that moves nothing runs nothing. Returns whether it moved.
  bool arrowStep(bool up, bool pageStep = false);
  // Works out ahead, in the page's idle time, the step up or down by the step size from where
  // the page stands, so that the step, when it comes, only shows what it found: the same texts,
  // colour and plot as the step's own cycle. One step each way is kept ready, so that a step
  // back is as quick as a step on; a way already prepared from where the page stands is left
  // as it is. Anything that runs a cycle throws both away. Nothing is prepared at the range's
  // end, in the logarithmic view, before the start, or where the cycle faults (the step then
  // runs its cycle and says so).
  void prepareStep(bool up);
  // A click on the button named `control` ("Button1", "RadioButton3", …): its handler runs.
  // False, and nothing runs, for a name that is no such button.
  bool click(std::string_view control);
  // Enter in the temperature field: a whole number of kelvin within the range goes there
  // through a cycle; anything else runs nothing and is returned as the reason.
  calc::TemperatureFault typeTemperature(std::string_view text);

  // A lesson file's text (the bytes as read, up to one more than a lesson may have): read with
  // the languages the page speaks, and where it is a lesson, its temperature, scaling and kept
  // curves put into effect through one cycle. The page presents the rest (the plot's position,
  // the title, the language) and a fault's message.
  calc::LessonReading openLesson(std::string_view text, const std::vector<std::string>& languages);
  // The page's state as a lesson, with the plot's position, title and language the page gives.
  calc::Lesson lesson(std::int32_t scroll, std::string title, std::string language) const;

  // The trial at the current curve's temperature, in the page's decimal separator; and trials
  // at `temperatures` as CSV, plain or for the spreadsheets of the page's region.
  calc::Trial trial() const;
  std::string trialsCsv(const std::vector<std::int32_t>& temperatures, bool regional) const;

  std::int16_t position() const { return position_; }
  int step() const { return step_; }

  // The take-away tools: keep the current curve (up to three; a fourth replaces the oldest),
  // clear them, the values of the current and the kept curves as CSV, and the readout of
  // picture column `column` (none left of the curve's first sample, before the start, or
  // where the calculator faulted, which the error box then says).
  void keepCurve();
  void clearKeptCurves();
  // The values in the plain form, or (`regional`) in the form of the spreadsheets of the region
  // whose decimal separator the page shows.
  std::string valuesCsv(bool regional = false) const;
  std::optional<ReadoutTexts> readout(int column);

  // The logarithmic view, switched on or off through one cycle: the curve, the kept curves and
  // the axis values on its axis.
  void setLogarithmic(bool on);
  // The cursor along the curve moved from `fromNm` to `toNm`: its readout there, and the
  // landmarks the move reached (with the ends of `band`, where markers show one). Nothing
  // before the start or where the calculator faulted.
  struct CursorTexts {
    ReadoutTexts readout;
    std::vector<calc::Landmark> reached;
  };
  std::optional<CursorTexts> cursor(int fromNm, int toNm, std::optional<calc::Band> band);
  // The first landmark beyond `atNm` towards longer wavelengths or shorter ones.
  std::optional<std::int32_t> nextLandmark(int atNm, bool longer,
                                           std::optional<calc::Band> band) const;
  // The power in `band` and its share of the total power, as the band markers' box shows them.
  std::optional<calc::BandValues> bandValues(calc::Band band);
  // The sweep as sound, and the cursor's tone at `wavelengthNm` (calc/curve_sound.h).
  std::vector<std::int16_t> sweep();
  std::vector<std::int16_t> cursorTone(int wavelengthNm);

  // The calculator's port.
  std::int16_t spinPosition() override { return position_; }
  bool automaticScalingChosen() override { return automaticScaling_; }
  std::string decimalSeparator() override { return separator_; }
  void setOverallColor(std::uint32_t colour) override;
  void setDisplayText(calc::DisplayText field, const std::string& text) override;
  void drawCurve(const calc::CurvePointTable& points) override;
  // A page runs its events after the handler returns: nothing waits here.
  void processPendingEvents() override {}

 private:
  // Runs `handler`, turning a calculator fault into a message, as the desktop's handlers do.
  template <class Handler>
  void guarded(Handler handler);
  void recalculate();
  std::size_t pixelIndex(int x, int y) const;  // in the picture and in the lines' layer
  plot::Pixel32* pictureAt(int x, int y);
  void showPart(const plot::ChangedArea& part);
  void showChangedPart(const plot::ChangedArea& part);
  struct PreparedStep;
  void forgetPreparedSteps();
  void showPreparedStep(PreparedStep& prepared);
  void showPreparedParts(const PreparedStep& prepared);
  calc::CalculatorState& spareState(bool up);
  void showKeptCurves();
  void traceKeptLines(const std::vector<calc::PlacedKeptCurve>& curves);
  void chooseStep(int step);
  void chooseScaling(bool automaticScaling);
  void choosePreset(int temperature);
  void applyLesson(const calc::Lesson& lesson);

  PageView& view_;
  std::int16_t position_;
  int step_;
  bool automaticScaling_;
  bool logarithmic_ = false;
  std::string separator_;
  plot::RunLengthPicture background_;
  plot::CurvePlotter plotter_;
  std::array<calc::CalculatorState, 3> states_;  // the page's, and one to prepare each way on
  calc::CalculatorState* state_ = &states_[0];   // the page's
  calc::KeptCurveSet kept_;
  calc::CurvePointTable logarithmicPoints_{};  // the curve drawn in the logarithmic view
  std::vector<plot::Pixel32> picture_;  // the plot picture as the page shows it, R, G, B, 255
  std::vector<plot::Pixel32> keptLines_;  // the kept curves' lines as the page shows them
  std::vector<calc::TPoint> keptPixels_;  // the pixels of those lines, each curve's in turn

  // A step worked out ahead: its cycle run on a spare state, made a copy of the page's, with
  // what the cycle showed recorded in its order, and its plot drawn by a copy of the plotter,
  // the changed parts composed as the page shows them. The step then only swaps.
  class StepRecorder;
  struct Shown {
    enum class Kind { Text, Colour, Curve } kind;
    calc::DisplayText field{};
    std::string text;
    std::uint32_t colour = 0;
  };
  struct PreparedStep {
    std::int16_t position = 0;  // the step's spin position; 0: nothing prepared
    calc::CalculatorState* state = nullptr;  // the state its cycle ran on
    std::optional<plot::CurvePlotter> plotter;
    std::vector<Shown> shown;
    std::vector<plot::Pixel32> parts;  // the plotter's changed parts, one after the other
  };
  std::array<PreparedStep, 2> prepared_;  // the step down, the step up
};

}  // namespace web
