// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's WebAssembly module: one Page, driven by the page's script through the exported
// functions below, showing what it computes through the script's `Module.page` object
// (showText, showColour, showPlotPart, showKeptCurves, showFault).

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/curve_sound.h"
#include "calc/plot_geometry.h"
#include "plot/run_length_picture.h"
#include "web/page.h"

namespace {

// clang-format off
EM_JS(void, pageShowText, (int field, const char* text), {
  Module.page.showText(field, UTF8ToString(text));
});
EM_JS(void, pageShowColour, (std::uint32_t colour), {
  Module.page.showColour(colour >>> 0);
});
// The picture is passed as its address and size: the page keeps one view of it, made anew
// only when the memory has grown.
EM_JS(void, pageShowPlotPart, (int left, int top, int width, int height,
                               const std::uint8_t* picture, int bytes), {
  Module.page.showPlotPart(left, top, width, height, HEAPU8.buffer, picture, bytes);
});
EM_JS(void, pageShowFault, (int fault, int computation, int temperature), {
  Module.page.showFault(fault, computation, temperature);
});
// `count` curves, each 4 words of 32 bits in `curves`: temperature, colour 0xRRGGBB, and the
// label anchor's X and Y; and their lines' layer, passed as the picture is.
EM_JS(void, pageShowKeptCurves, (int count, const std::int32_t* curves,
                                 const std::uint8_t* lines, int bytes), {
  const kept = [];
  for (let i = 0; i < count; ++i) {
    const word = (curves >> 2) + i * 4;
    kept.push({temperature: HEAP32[word], colour: HEAP32[word + 1] >>> 0,
               anchor: [HEAP32[word + 2], HEAP32[word + 3]]});
  }
  Module.page.showKeptCurves(kept, HEAPU8.buffer, lines, bytes);
});
// clang-format on

class ScriptView final : public web::PageView {
 public:
  void showText(calc::DisplayText field, const std::string& text) override {
    pageShowText(static_cast<int>(field), text.c_str());
  }
  void showColour(std::uint32_t colour) override { pageShowColour(colour); }
  void showPlotPart(int left, int top, int width, int height,
                    std::span<const std::uint8_t> picture) override {
    pageShowPlotPart(left, top, width, height, picture.data(), static_cast<int>(picture.size()));
  }
  void showFault(const calc::FloatingPointFault& fault) override {
    pageShowFault(static_cast<int>(fault.fault()), static_cast<int>(fault.computing()),
                  fault.temperature());
  }
  void showKeptCurves(const std::vector<calc::PlacedKeptCurve>& curves,
                      std::span<const std::uint8_t> lines) override {
    constexpr std::size_t kWords = 4;
    std::vector<std::int32_t> table(curves.size() * kWords, 0);
    for (std::size_t i = 0; i < curves.size(); ++i) {
      const calc::TPoint anchor = calc::LabelAnchor(curves[i].points, calc::kPlotWidth);
      std::int32_t* row = &table[i * kWords];
      row[0] = curves[i].temperature;
      row[1] = static_cast<std::int32_t>(curves[i].colour);
      row[2] = anchor.X;
      row[3] = anchor.Y;
    }
    pageShowKeptCurves(static_cast<int>(curves.size()), table.data(), lines.data(),
                       static_cast<int>(lines.size()));
  }
};

ScriptView gView;
std::unique_ptr<web::Page> gPage;
std::vector<std::int16_t> gSound;  // the last sound asked for

// The band between the markers, or none where `fromNm` is 0.
std::optional<calc::Band> bandOf(int fromNm, int toNm) {
  return fromNm == 0 ? std::nullopt : std::optional<calc::Band>(calc::Band{fromNm, toNm});
}

// The parts of `text` between the separators.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

extern "C" {

// Opens the window at `temperature` [K] with the scaling switch on or off, over the plot
// background in its packed form (`size` bytes at `packed`, plot/run_length_picture.h);
// `separator` is the decimal separator (UTF-8). False when that is no packed picture of a plot
// picture's size.
EMSCRIPTEN_KEEPALIVE bool vc_start(int temperature, bool automaticScaling,
                                   const std::uint8_t* packed, int size, const char* separator) {
  std::optional<plot::RunLengthPicture> background =
      plot::RunLengthPicture::load({packed, static_cast<std::size_t>(size)});
  if (!background || background->width() != calc::kPlotWidth ||
      background->height() != calc::kPlotHeight) {
    return false;
  }
  gPage = std::make_unique<web::Page>(gView, temperature, automaticScaling, std::move(*background),
                                      separator);
  gPage->start();
  return true;
}

// One step of the arrows (up or down; by the page step for Page Up and Page Down); whether the
// temperature moved.
EMSCRIPTEN_KEEPALIVE bool vc_arrow(bool up, bool pageStep) {
  return gPage != nullptr && gPage->arrowStep(up, pageStep);
}

// The next step up or down worked out ahead, for the page's idle time.
EMSCRIPTEN_KEEPALIVE void vc_prepare_step(bool up) {
  if (gPage != nullptr) {
    gPage->prepareStep(up);
  }
}

// A click on the button `control` names; whether it is one.
EMSCRIPTEN_KEEPALIVE bool vc_click(const char* control) {
  return gPage != nullptr && gPage->click(control);
}

// Enter in the temperature field with `text` (UTF-8): 0 when it went there, else the reason it
// did not, as calc::TemperatureFault numbers it.
EMSCRIPTEN_KEEPALIVE int vc_type_temperature(const char* text) {
  return gPage != nullptr ? static_cast<int>(gPage->typeTemperature(text)) : 0;
}

// Opens the lesson file whose `size` bytes are at `bytes`, with the page's languages
// (`languages`, separated by commas). Returns, separated by tabs, the fault as
// calc::LessonFault numbers it, then for a lesson (0) the plot's position, the language and the
// title, and for a fault the values its message names; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_open_lesson(const char* bytes, int size,
                                                const char* languages) {
  static std::string result;
  if (gPage == nullptr) {
    return "";
  }
  const calc::LessonReading reading = gPage->openLesson(
      std::string_view(bytes, static_cast<std::size_t>(size)), splitAt(languages, ','));
  result = std::to_string(static_cast<int>(reading.fault));
  const std::vector<std::string> fields =
      reading.lesson ? std::vector<std::string>{std::to_string(reading.lesson->scroll),
                                                reading.lesson->language, reading.lesson->title}
                     : calc::LessonFaultArguments(reading);
  for (const std::string& field : fields) {
    result += '\t' + field;
  }
  return result.c_str();
}

// The page's state as a lesson file's text, with the plot's position `scroll`, `title` and
// `language` (UTF-8; empty: none); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_lesson_text(int scroll, const char* title,
                                                const char* language) {
  static std::string text;
  text = gPage != nullptr ? calc::LessonText(gPage->lesson(scroll, title, language)) : "";
  return text.c_str();
}

// The kept curves' temperatures, oldest first, separated by commas; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_kept_temperatures() {
  static std::string text;
  text.clear();
  if (gPage != nullptr) {
    for (const std::int32_t temperature : gPage->lesson(0, "", "").kept) {
      text += (text.empty() ? "" : ",") + std::to_string(temperature);
    }
  }
  return text.c_str();
}

// Moves `count` label boxes, 4 words each (left, top, width, height) at `boxes`, off one
// another in a picture `height` pixels high (calc::StackLabels).
EMSCRIPTEN_KEEPALIVE void vc_stack_labels(std::int32_t* boxes, int count, int height) {
  std::vector<calc::LabelBox> labels;
  for (int i = 0; i < count; ++i) {
    const std::int32_t* box = boxes + 4 * i;
    labels.push_back({box[0], box[1], box[2], box[3]});
  }
  calc::StackLabels(labels, height);
  for (int i = 0; i < count; ++i) {
    boxes[4 * i + 1] = labels[static_cast<std::size_t>(i)].top;
  }
}

// The trial at the current temperature: its temperature, wavelength of the maximum, total power,
// visible share and the two constants, as the trials table shows them, separated by tabs; valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_trial() {
  static std::string text;
  text.clear();
  if (gPage != nullptr) {
    const calc::Trial trial = gPage->trial();
    const std::string separator = gPage->decimalSeparator();
    text = std::to_string(trial.temperature) + '\t' + trial.peakWavelength + '\t' +
           trial.totalPower + '\t' + trial.visibleShare + '\t' +
           calc::TrialConstantText(trial.wienProduct, separator) + '\t' +
           calc::TrialConstantText(trial.powerOverFourthPower, separator);
  }
  return text.c_str();
}

// The trials at the `count` temperatures at `temperatures` as CSV, plain or (`regional`) for
// the spreadsheets of the page's region; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_trials_csv(const std::int32_t* temperatures, int count,
                                               bool regional) {
  static std::string csv;
  csv = gPage != nullptr
            ? gPage->trialsCsv(std::vector<std::int32_t>(temperatures, temperatures + count),
                               regional)
            : std::string();
  return csv.c_str();
}

// The spin control's position [K].
EMSCRIPTEN_KEEPALIVE int vc_position() { return gPage != nullptr ? gPage->position() : 0; }

// Whether the scaling switch is on.
EMSCRIPTEN_KEEPALIVE bool vc_automatic_scaling() {
  return gPage != nullptr && gPage->automaticScalingChosen();
}

// The arrows' step size [K].
EMSCRIPTEN_KEEPALIVE int vc_step() { return gPage != nullptr ? gPage->step() : 0; }

// The wavelength [nm] that picture column `column` shows, rounded.
EMSCRIPTEN_KEEPALIVE int vc_wavelength_at_column(int column) {
  return static_cast<int>(calc::WavelengthNmAtColumn(column));
}

// Keeps the current curve; clears the kept ones.
EMSCRIPTEN_KEEPALIVE void vc_keep() {
  if (gPage != nullptr) {
    gPage->keepCurve();
  }
}
EMSCRIPTEN_KEEPALIVE void vc_clear_kept() {
  if (gPage != nullptr) {
    gPage->clearKeptCurves();
  }
}

// The values of the current and the kept curves as CSV (UTF-8), plain or (`regional`) for the
// spreadsheets of the page's region; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_values_csv(bool regional) {
  static std::string csv;
  csv = gPage != nullptr ? gPage->valuesCsv(regional) : std::string();
  return csv.c_str();
}

// The readout of picture column `column` as "wavelength\texitance\tpercent" (UTF-8), empty
// where there is none; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_readout(int column) {
  static std::string text;
  text.clear();
  if (gPage != nullptr) {
    if (const std::optional<web::ReadoutTexts> readout = gPage->readout(column)) {
      text = std::to_string(readout->wavelengthNm) + '\t' + readout->exitance + '\t' +
             readout->percent;
    }
  }
  return text.c_str();
}

// The logarithmic view on or off, through one cycle.
EMSCRIPTEN_KEEPALIVE void vc_set_logarithmic(bool on) {
  if (gPage != nullptr) {
    gPage->setLogarithmic(on);
  }
}

// The cursor moved from `fromNm` to `toNm` as "wavelength\texitance\tpercent\tlandmarks"
// (UTF-8), the landmarks it reached by their numbers (calc::Landmark), separated by commas;
// the band's ends count where `bandFromNm` is not 0. Empty where there is no readout; valid
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_cursor(int fromNm, int toNm, int bandFromNm, int bandToNm) {
  static std::string text;
  text.clear();
  if (gPage != nullptr) {
    if (const auto cursor = gPage->cursor(fromNm, toNm, bandOf(bandFromNm, bandToNm))) {
      std::string reached;
      for (const calc::Landmark landmark : cursor->reached) {
        reached += (reached.empty() ? "" : ",") + std::to_string(static_cast<int>(landmark));
      }
      text = std::to_string(cursor->readout.wavelengthNm) + '\t' + cursor->readout.exitance + '\t' +
             cursor->readout.percent + '\t' + reached;
    }
  }
  return text.c_str();
}

// The wavelength [nm] of the next landmark beyond `atNm`, 0 for none.
EMSCRIPTEN_KEEPALIVE int vc_next_landmark(int atNm, bool longer, int bandFromNm, int bandToNm) {
  const std::optional<std::int32_t> next =
      gPage != nullptr ? gPage->nextLandmark(atNm, longer, bandOf(bandFromNm, bandToNm))
                       : std::nullopt;
  return next.value_or(0);
}

// The picture column that shows `wavelengthNm`; the wavelength of the curve's maximum [nm].
EMSCRIPTEN_KEEPALIVE int vc_column_at_wavelength(int wavelengthNm) {
  return calc::ColumnAtWavelengthNm(wavelengthNm);
}
EMSCRIPTEN_KEEPALIVE int vc_peak_wavelength() {
  return gPage != nullptr ? calc::PeakWavelengthNmAt(gPage->position()) : 0;
}

// The band's power [W/m²] and share [%] as "power\tshare" (UTF-8), empty where there are none;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* vc_band(int fromNm, int toNm) {
  static std::string text;
  text.clear();
  if (gPage != nullptr) {
    if (const auto values = gPage->bandValues({fromNm, toNm})) {
      text = values->powerText + '\t' + values->shareText;
    }
  }
  return text.c_str();
}

// A sound as 16-bit samples at calc::kSoundRate: the sweep (`wavelengthNm` 0) or the cursor's
// tone at `wavelengthNm`; its length by vc_sound_length. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::int16_t* vc_sound(int wavelengthNm) {
  gSound.clear();
  if (gPage != nullptr) {
    gSound = wavelengthNm == 0 ? gPage->sweep() : gPage->cursorTone(wavelengthNm);
  }
  return gSound.data();
}
EMSCRIPTEN_KEEPALIVE int vc_sound_length() { return static_cast<int>(gSound.size()); }
EMSCRIPTEN_KEEPALIVE int vc_sound_rate() { return calc::kSoundRate; }

}  // extern "C"
