// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "calc/curve_sound.h"
#include "calc/number_text.h"
#include "calc/values_table.h"
#include "calc/window_choices.h"
#include "plot/line.h"
#include "plot/pixel_row.h"

namespace web {

namespace {

constexpr std::size_t kPageBytesPerPixel = 4;  // R, G, B, 255

// A 32-bit pixel (0xFFRRGGBB, or a colour 0xRRGGBB) as the page's bytes R, G, B, 255.
plot::Pixel32 rgbaOf(std::uint32_t pixel) {
  // The casts keep the low 8 bits of each shift, so whatever stands in the top byte is dropped:
  // 0xFF0000C8 and 0x0000C8 both give 0, 0, 200, 255.
  const std::uint8_t bytes[kPageBytesPerPixel] = {static_cast<std::uint8_t>(pixel >> 16),
                                                  static_cast<std::uint8_t>(pixel >> 8),
                                                  static_cast<std::uint8_t>(pixel), 0xFF};
  plot::Pixel32 rgba;
  // Copying the bytes fixes their order in memory whatever the machine's byte order, which a value
  // put together by shifts would not.
  std::memcpy(&rgba, bytes, kPageBytesPerPixel);
  return rgba;
}

// A row of 32-bit pixels rewritten in place as the page's bytes.
void toRgba(std::span<plot::Pixel32> row) {
  for (plot::Pixel32& pixel : row) {
    pixel = rgbaOf(pixel);
  }
}

// Pixels left..right of row y of `plotter`'s drawing as the page shows them, into `out`.
void composeRgba(const plot::CurvePlotter& plotter, int y, int left, int right,
                 plot::Pixel32* out) {
  // Both ends are inclusive here, while composeRow takes the column after the last, hence right +
  // 1. `out` needs room for right - left + 1 pixels.
  plotter.composeRow(y, left, right + 1, out);
  toRgba({out, static_cast<std::size_t>(right - left + 1)});
}

// A view, not a copy: it holds only while the vector keeps its storage. The size is in bytes, so
// 2250 × 484 pixels give 4,356,000.
std::span<const std::uint8_t> bytesOf(const std::vector<plot::Pixel32>& pixels) {
  return {reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * kPageBytesPerPixel};
}

// The spin position nearest to `temperature` [K] within the range the controls offer.
std::int16_t withinRange(int temperature) {
  // The clamp works in int and only its result is narrowed. Narrowed first, 70000 would wrap to
  // 4464 and pass as a temperature within the range.
  return static_cast<std::int16_t>(
      std::clamp(temperature, int{calc::kLowestTemperature}, int{calc::kHighestTemperature}));
}

}  // namespace

// Members are initialised in the order the class declares them, and here that order matters:
// plotter_ is built from background_, and picture_ takes its size from plotter_. Nothing reaches
// the view until start().
Page::Page(PageView& view, int temperature, bool automaticScaling,
           plot::RunLengthPicture background, std::string separator)
    : view_(view),
      position_(withinRange(temperature)),
      step_(calc::kStartStep),
      automaticScaling_(automaticScaling),
      separator_(std::move(separator)),
      background_(std::move(background)),
      plotter_(background_),
      picture_(static_cast<std::size_t>(plotter_.width()) *
               static_cast<std::size_t>(plotter_.height())) {}

// Only the calculator's fault is caught; any other exception passes on. What the handler did
// before the fault stays done, so handlers that fill a result assign it as their last act, and
// their callers see it empty after a fault.
template <class Handler>
void Page::guarded(Handler handler) {
  try {
    handler();
  } catch (const calc::FloatingPointFault& fault) {
    view_.showFault(fault);
  }
}

// The general cycle; a step prepared before it no longer follows from the state.
void Page::recalculate() {
  forgetPreparedSteps();
  // The page is its own port here: position_, automaticScaling_ and logarithmic_ must have their
  // new values before this call, because the cycle's callbacks answer and draw from them.
  guarded([this] { calc::Recalculate(*state_, *this); });
}

void Page::start() {
  // Shown before the guarded block, so the background is on the page even if the first cycle
  // faults. The area's ends are inclusive, hence the - 1.
  showPart({0, 0, plotter_.width() - 1, plotter_.height() - 1});
  guarded([this] {
    calc::InitCalculator(*state_, *this);
    calc::Recalculate(*state_, *this);
  });
}

bool Page::arrowStep(bool up, bool pageStep) {
  const int amount = pageStep ? calc::kPageStep : step_;
  // The sum is an int, so it cannot overflow 16 bits before the clamp. A step that overshoots goes
  // to the end: 29950 + 100 becomes 30000.
  const std::int16_t next = withinRange(position_ + (up ? amount : -amount));
  // Already at the end: no cycle runs, and a step prepared the other way stays usable.
  if (next == position_) {
    return false;
  }
  position_ = next;
  PreparedStep& prepared = prepared_[up];
  // The target is compared, not just the direction. If 5900 was prepared from 5800 and the step
  // size was then set to 1000, the target is 6800 and the step runs its own cycle. An empty slot's
  // 0 lies below the range and cannot match.
  if (prepared.position == next) {
    showPreparedStep(prepared);
  } else {
    guarded([this] { calc::RecalculateArrowStep(*state_, *this); });
  }
  // Both slots go, the unused one too: its state and its changed parts were worked out from the
  // curve just left.
  forgetPreparedSteps();
  return true;
}

void Page::forgetPreparedSteps() {
  for (PreparedStep& prepared : prepared_) {
    // Zero alone marks the slot as empty. The vectors keep their memory, and prepareStep refills
    // the rest before it sets a position again.
    prepared.position = 0;
  }
}

// Of the two states that are not the page's, the one a step that way is prepared on.
calc::CalculatorState& Page::spareState(bool up) {
  int spare = 0;
  for (calc::CalculatorState& state : states_) {
    // spare counts only the states that are not the page's, since && skips the increment for the
    // page's own. With the page on states_[1], down gets states_[0] and up gets states_[2], so the
    // two ways never share a state.
    if (&state != state_ && spare++ == int{up}) {
      return state;
    }
  }
  return states_.back();
}

// The port a prepared step's cycle runs on: the page's choices, the step's position, and what
// the cycle shows recorded, the curve drawn by the prepared plotter.
class Page::StepRecorder final : public calc::CalculatorPort {
 public:
  StepRecorder(const Page& page, std::int16_t position, PreparedStep& prepared)
      : page_(page), position_(position), prepared_(prepared) {}

  // The step's target, not the page's position_, which has not moved while a step is only being
  // prepared.
  std::int16_t spinPosition() override { return position_; }
  bool automaticScalingChosen() override { return page_.automaticScaling_; }
  std::string decimalSeparator() override { return page_.separator_; }
  void setOverallColor(std::uint32_t colour) override {
    prepared_.shown.push_back({Shown::Kind::Colour, {}, {}, colour});
  }
  void setDisplayText(calc::DisplayText field, const std::string& text) override {
    prepared_.shown.push_back({Shown::Kind::Text, field, text, 0});
  }
  void drawCurve(const calc::CurvePointTable& points) override {
    plot::CurvePlotter& plotter = *prepared_.plotter;
    plotter.update(points);
    for (const plot::ChangedArea& part : plotter.changedParts()) {
      const int width = part.right - part.left + 1;
      for (int y = part.top; y <= part.bottom; ++y) {
        // An offset rather than a pointer, since resize may move the storage. Rows are packed
        // without gaps, part after part from top to bottom, and showPreparedParts reads them back
        // in that order.
        const std::size_t start = prepared_.parts.size();
        prepared_.parts.resize(start + static_cast<std::size_t>(width));
        composeRgba(plotter, y, part.left, part.right, prepared_.parts.data() + start);
      }
    }
    // This entry carries no pixels; it only marks where the curve comes among the texts and the
    // colour.
    prepared_.shown.push_back({Shown::Kind::Curve, {}, {}, 0});
  }
  void processPendingEvents() override {}

 private:
  const Page& page_;
  std::int16_t position_;
  PreparedStep& prepared_;
};

void Page::prepareStep(bool up) {
  PreparedStep& prepared = prepared_[up];
  const std::int16_t next = withinRange(position_ + (up ? step_ : -step_));
  // recalculate and arrowStep empty the slots, so a matching target still follows from the present
  // state.
  if (prepared.position == next) {
    return;
  }
  // Emptied before anything is overwritten, so that an early return or a fault below leaves no
  // half-made step marked as ready.
  prepared.position = 0;
  // The recorder draws the points as the cycle gives them, whereas drawCurve replaces them in the
  // logarithmic view; that is why nothing is prepared there.
  if (next == position_ || logarithmic_ || state_->Temperature == 0) {
    return;
  }
  prepared.state = &spareState(up);
  *prepared.state = *state_;
  // A copy of the current plotter, so that the changed parts come out relative to the drawing now
  // on the page.
  prepared.plotter = plotter_;
  prepared.shown.clear();
  prepared.parts.clear();
  StepRecorder recorder(*this, next, prepared);
  try {
    // A fault is not shown here, because the user has not stepped yet. The slot stays empty, and
    // arrowStep runs the cycle again under guarded, which reports it.
    calc::RecalculateArrowStep(*prepared.state, recorder);
  } catch (const calc::FloatingPointFault&) {
    return;
  }
  prepared.position = next;
}

// The prepared step becomes the page's: its state and drawing, and what its cycle showed
// shown in the same order, the plot's changed parts from their composed pixels.
void Page::showPreparedStep(PreparedStep& prepared) {
  // The state and the plotter change first: setDisplayText reads *state_, and showPreparedParts
  // takes its changed parts from plotter_.
  state_ = prepared.state;
  std::swap(plotter_, *prepared.plotter);
  for (const Shown& shown : prepared.shown) {
    switch (shown.kind) {
      case Shown::Kind::Text:
        setDisplayText(shown.field, shown.text);
        break;
      case Shown::Kind::Colour:
        setOverallColor(shown.colour);
        break;
      case Shown::Kind::Curve:
        showPreparedParts(prepared);
        break;
    }
  }
}

bool Page::click(std::string_view control) {
  struct Handler {
    std::string_view control;
    void (Page::*choose)(int);
    int value;
  };
  // Presets and step sizes share the signature void(int), so one table serves both. Names must
  // match whole and in case.
  static constexpr Handler kHandlers[] = {
      {"Button1", &Page::choosePreset, calc::kSun},
      {"Button3", &Page::choosePreset, calc::kProxima},
      {"Button4", &Page::choosePreset, calc::kRegulus},
      {"Button7", &Page::choosePreset, calc::kLightBulb},
      {"RadioButton1", &Page::chooseStep, calc::kSmallStep},
      {"RadioButton2", &Page::chooseStep, calc::kMediumStep},
      {"RadioButton5", &Page::chooseStep, calc::kLargeStep},
  };
  for (const Handler& handler : kHandlers) {
    if (handler.control == control) {
      (this->*handler.choose)(handler.value);
      return true;
    }
  }
  if (control == "RadioButton3" || control == "RadioButton4") {
    chooseScaling(control == "RadioButton3");
    return true;
  }
  return false;
}

// No cycle, as the curve does not depend on the step size. A step prepared with the old size may
// stay, since arrowStep compares its target.
void Page::chooseStep(int step) { step_ = step; }

void Page::chooseScaling(bool automaticScaling) {
  automaticScaling_ = automaticScaling;
  // The switch is held twice, in the page for the port and in the state for the calculator; both
  // are set before the cycle.
  state_->AutoScale = automaticScaling;
  recalculate();
}

calc::TemperatureFault Page::typeTemperature(std::string_view text) {
  const calc::TemperatureReading reading = calc::ReadTemperature(text);
  if (reading.fault == calc::TemperatureFault::None) {
    choosePreset(reading.temperature);
  }
  return reading.fault;
}

void Page::choosePreset(int temperature) {
  // Typed temperatures and lessons come through here too. The cycle runs even if the position
  // stays the same, which applyLesson relies on when only the scaling or the kept curves differ.
  position_ = withinRange(temperature);
  recalculate();
}

calc::LessonReading Page::openLesson(std::string_view text,
                                     const std::vector<std::string>& languages) {
  calc::LessonReading reading = calc::ReadLesson(text, languages);
  if (reading.lesson) {
    applyLesson(*reading.lesson);
  }
  return reading;
}

// The kept curves first, so that the one cycle places them in the new curve's scale.
void Page::applyLesson(const calc::Lesson& lesson) {
  kept_.clear();
  for (const std::int32_t temperature : lesson.kept) {
    kept_.keep(temperature);
  }
  automaticScaling_ = lesson.automaticScaling;
  state_->AutoScale = lesson.automaticScaling;
  choosePreset(lesson.temperature);
  // drawCurve passes over an empty set, so lines from before the lesson would stay on the page;
  // this call clears them.
  if (lesson.kept.empty()) {
    showKeptCurves();
  }
}

calc::Lesson Page::lesson(std::int32_t scroll, std::string title, std::string language) const {
  return {position_, automaticScaling_,   kept_.temperatures(),
          scroll,    std::move(language), std::move(title)};
}

void Page::setOverallColor(std::uint32_t colour) { view_.showColour(colour); }

// In the logarithmic view the axis values are its decades, as the desktop writes them.
void Page::setDisplayText(calc::DisplayText field, const std::string& text) {
  view_.showText(field, calc::ShownText(*state_, field, text, logarithmic_, separator_));
}

void Page::drawCurve(const calc::CurvePointTable& points) {
  // The points passed in lie on the linear axis, so they are set aside and the curve is placed
  // anew from the state's temperature.
  if (logarithmic_) {
    logarithmicPoints_ = calc::PlaceCurve(calc::ExitancesOfCurve(state_->Temperature),
                                          calc::PlacementOf(*state_, true));
  }
  plotter_.update(logarithmic_ ? logarithmicPoints_ : points);
  for (const plot::ChangedArea& part : plotter_.changedParts()) {
    showPart(part);
  }
  if (!kept_.empty()) {
    showKeptCurves();
  }
}

void Page::keepCurve() {
  // keep returns false when nothing was added, as for a temperature already kept, and then nothing
  // is redrawn. A temperature of 0 means that no cycle has run yet.
  if (state_->Temperature != 0 && kept_.keep(state_->Temperature)) {
    guarded([this] { showKeptCurves(); });
  }
}

void Page::clearKeptCurves() {
  if (kept_.clear()) {
    showKeptCurves();
  }
}

void Page::showKeptCurves() {
  const std::vector<calc::PlacedKeptCurve> curves =
      calc::PlaceKeptCurves(kept_, calc::PlacementOf(*state_, logarithmic_));
  traceKeptLines(curves);
  view_.showKeptCurves(curves, bytesOf(keptLines_));
}

// The lines drawn anew: the last ones' pixels cleared, then each curve's traced as the
// desktop's layer traces it and put in its colour.
void Page::traceKeptLines(const std::vector<calc::PlacedKeptCurve>& curves) {
  const auto at = [this](calc::TPoint pixel) -> plot::Pixel32& {
    return keptLines_[pixelIndex(pixel.X, pixel.Y)];
  };
  // Allocated at the first use and not resized afterwards, so the storage handed to the view stays
  // in place.
  if (keptLines_.empty()) {
    keptLines_.assign(picture_.size(), 0);
  }
  // Only the pixels set last time are cleared, not the whole layer. This needs keptPixels_ to list
  // every pixel that was coloured.
  for (const calc::TPoint pixel : keptPixels_) {
    at(pixel) = 0;
  }
  keptPixels_.clear();
  const plot::PixelArea whole{0, 0, plotter_.width(), plotter_.height()};
  for (const calc::PlacedKeptCurve& curve : curves) {
    // tracePolyline appends to the list, so this curve's pixels start here; colouring from 0 would
    // repaint the earlier curves.
    const std::size_t first = keptPixels_.size();
    plot::tracePolyline(std::span(curve.points.data(), calc::kCurveSampleCount), whole,
                        {curve.dash.on, curve.dash.off}, keptPixels_);
    const plot::Pixel32 colour = rgbaOf(curve.colour);
    for (std::size_t i = first; i < keptPixels_.size(); ++i) {
      at(keptPixels_[i]) = colour;
    }
  }
}

calc::Trial Page::trial() const { return calc::TrialAt(state_->Temperature, separator_); }

std::string Page::trialsCsv(const std::vector<std::int32_t>& temperatures, bool regional) const {
  std::vector<calc::Trial> trials;
  for (const std::int32_t temperature : temperatures) {
    // Made with a point whatever the page's separator is; the regional form is chosen only in the
    // call below.
    trials.push_back(calc::TrialAt(temperature, "."));
  }
  return calc::TrialsCsv(trials, regional ? calc::RegionalCsv(separator_) : calc::kPlainCsv);
}

std::string Page::valuesCsv(bool regional) const {
  return calc::ValuesCsv(state_->Temperature, kept_.temperatures(),
                         regional ? calc::RegionalCsv(separator_) : calc::kPlainCsv);
}

void Page::setLogarithmic(bool on) {
  // Set before the cycle, whose callbacks read it. Before the start no cycle runs, and the first
  // one picks the flag up.
  logarithmic_ = on;
  if (state_->Temperature != 0) {
    recalculate();
  }
}

std::optional<Page::CursorTexts> Page::cursor(int fromNm, int toNm,
                                              std::optional<calc::Band> band) {
  std::optional<CursorTexts> texts;
  if (state_->Temperature == 0) {
    return texts;
  }
  guarded([&] {
    const calc::Readout values = calc::ReadoutAtWavelength(toNm, state_->Temperature);
    CursorTexts found{
        {values.wavelengthNm,
         calc::significantText(values.exitancePerNm, calc::kReadoutDigits, separator_),
         calc::significantText(values.percentOfMaximum, calc::kReadoutDigits, separator_)},
        {}};
    for (const calc::LandmarkPlace place :
         calc::LandmarksReached(calc::CurveLandmarks(state_->Temperature, band), fromNm, toNm)) {
      found.reached.push_back(place.landmark);
    }
    // Assigned last, so a fault on the way leaves no result instead of half of one.
    texts = std::move(found);
  });
  return texts;
}

std::optional<std::int32_t> Page::nextLandmark(int atNm, bool longer,
                                               std::optional<calc::Band> band) const {
  if (state_->Temperature == 0) {
    return std::nullopt;
  }
  return calc::NextLandmarkNm(calc::CurveLandmarks(state_->Temperature, band), atNm, longer);
}

std::optional<calc::BandValues> Page::bandValues(calc::Band band) {
  std::optional<calc::BandValues> values;
  if (state_->Temperature != 0) {
    guarded([&] { values = calc::BandValuesAt(state_->Temperature, band, separator_); });
  }
  return values;
}

std::vector<std::int16_t> Page::sweep() {
  std::vector<std::int16_t> sound;
  if (state_->Temperature != 0) {
    guarded([&] { sound = calc::CurveSweep(state_->Temperature); });
  }
  return sound;
}

std::vector<std::int16_t> Page::cursorTone(int wavelengthNm) {
  std::vector<std::int16_t> sound;
  if (state_->Temperature != 0) {
    guarded([&] { sound = calc::CursorToneAt(wavelengthNm, state_->Temperature); });
  }
  return sound;
}

std::optional<ReadoutTexts> Page::readout(int column) {
  std::optional<ReadoutTexts> texts;
  if (state_->Temperature == 0) {
    return texts;
  }
  guarded([&] {
    // No value here means a column left of the first sample, which is no fault: the result is
    // empty and no error is shown.
    const std::optional<calc::Readout> values = calc::ReadoutAtColumn(column, state_->Temperature);
    if (values) {
      texts = ReadoutTexts{
          values->wavelengthNm,
          calc::significantText(values->exitancePerNm, calc::kReadoutDigits, separator_),
          calc::significantText(values->percentOfMaximum, calc::kReadoutDigits, separator_)};
    }
  });
  return texts;
}

std::size_t Page::pixelIndex(int x, int y) const {
  // Rows lie one after the other: at a width of 2250, column 10 of row 2 is 2 × 2250 + 10 = 4510.
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(plotter_.width()) +
         static_cast<std::size_t>(x);
}

plot::Pixel32* Page::pictureAt(int x, int y) { return picture_.data() + pixelIndex(x, y); }

void Page::showPart(const plot::ChangedArea& part) {
  for (int y = part.top; y <= part.bottom; ++y) {
    composeRgba(plotter_, y, part.left, part.right, pictureAt(part.left, y));
  }
  showChangedPart(part);
}

void Page::showChangedPart(const plot::ChangedArea& part) {
  // The ends are inclusive, so columns 100 to 149 make a width of 50. The whole picture goes
  // along, and the view finds the part in it by its position.
  view_.showPlotPart(part.left, part.top, part.right - part.left + 1, part.bottom - part.top + 1,
                     bytesOf(picture_));
}

// The prepared drawing's changed parts put into the picture from their composed pixels and
// shown, then the kept curves over it, as drawCurve shows a drawing.
void Page::showPreparedParts(const PreparedStep& prepared) {
  // Runs through the packed pixels without a break, so parts and rows must be visited just as
  // StepRecorder::drawCurve wrote them.
  const plot::Pixel32* composed = prepared.parts.data();
  for (const plot::ChangedArea& part : plotter_.changedParts()) {
    const auto partWidth = static_cast<std::size_t>(part.right - part.left + 1);
    for (int y = part.top; y <= part.bottom; ++y) {
      std::copy_n(composed, partWidth, pictureAt(part.left, y));
      composed += partWidth;
    }
    showChangedPart(part);
  }
  if (!kept_.empty()) {
    showKeptCurves();
  }
}

}  // namespace web
