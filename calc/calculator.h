// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The recalculation cycle: from the temperature on the spin control to every result the
// window shows. The cycle talks to the window only through CalculatorPort; its state
// lives in one CalculatorState that the window owns, so that a cycle run from inside the
// event pump of another cycle works on the same state and the last writer wins.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/curve_points.h"
#include "calc/extended.h"
#include "calc/shared_loop.h"

namespace calc {

// The six display texts that a cycle writes, in the order it writes them: the temperature, the
// wavelength of the maximum, the total radiated power, the values at the top and the middle
// tick of the vertical axis, and the visible share.
enum class DisplayText {
  Temperature,
  PeakWavelength,
  TotalPower,
  TopAxisValue,
  MiddleAxisValue,
  VisibleShare
};

// What the cycle needs of the window.
class CalculatorPort {
 public:
  virtual ~CalculatorPort() = default;
  // The spin control's position: a signed 16-bit value, 1000..30000.
  virtual std::int16_t spinPosition() = 0;
  // Whether the "on" button of the scaling switch is checked (read once at set-up).
  virtual bool automaticScalingChosen() = 0;
  // The decimal separator for the texts: one character, UTF-8 encoded.
  virtual std::string decimalSeparator() = 0;
  // Paint the colour circle: 0x00BBGGRR.
  virtual void setOverallColor(std::uint32_t colour) = 0;
  virtual void setDisplayText(DisplayText field, const std::string& text) = 0;
  // Redraw the plot from entries 1..2500 of the table.
  virtual void drawCurve(const CurvePointTable& points) = 0;
  // Run every waiting window event, each handler to its end, then return.
  virtual void processPendingEvents() = 0;
};

// The calculator's state; all zero until InitCalculator. It owns the helper thread that
// shares the curve's sweep, which stops when the state is destroyed.
struct CalculatorState {
  std::int32_t Temperature = 0;          // [K]
  Extended PeakWavelength;               // [m]
  double TotalPower = 0.0;               // [W/m²]
  Extended CurveScale;                   // [pixels per W·m⁻³]
  double ReferencePeakWavelength = 0.0;  // [m]
  double ReferenceScale = 0.0;           // [pixels per W·m⁻³]
  bool AutoScale = false;
  Extended SweepWavelength;      // [m]
  std::int32_t SampleIndex = 0;  // 1-based
  Extended SampleValue;          // [W·m⁻³], then [pixels]
  CurvePointTable CurvePoints{};
  LoopHelper SweepHelper;  // the second core's share of the sweep
};

// The kinds of floating-point fault the calculator reports.
enum class Fault { Overflow, DivisionByZero, InvalidOperation };

// What the calculator was computing when a fault struck.
enum class Computation {
  OverallColour,
  PeakWavelengthAndPower,
  PeakWavelength,
  TotalPower,
  CurveScale,
  AxisLabels,
  Curve,
  VisibleShare,
  ReferenceScale,
  KeptCurve,
  ValuesTable,
  Readout,
};

// The last value of Computation, for front-ends that list the words for each.
inline constexpr Computation kLastComputation = Computation::Readout;

// English names, as what() says them: "overflow", "the curve scale".
const char* englishName(Fault fault);
const char* englishName(Computation computation);

// A floating-point overflow, division by zero or invalid operation in the calculator's
// arithmetic. what() names the fault, what was being computed and the temperature in English;
// the parts are kept so that a front-end can say the same in the user's language.
class FloatingPointFault : public std::runtime_error {
 public:
  FloatingPointFault(Fault fault, Computation computing, std::int32_t temperature);

  Fault fault() const { return fault_; }
  Computation computing() const { return computing_; }
  std::int32_t temperature() const { return temperature_; }  // [K]

 private:
  Fault fault_;
  Computation computing_;
  std::int32_t temperature_;
};

// Written after the visible share's number in its display text.
inline constexpr const char* kShareUnit = " %";
// The visible share's display text without kShareUnit, for files that name the unit apart.
std::string WithoutShareUnit(std::string text);

// One-time set-up: the scaling mode, the fixed 5800 K reference scale and the
// temperature, read through the port.
void InitCalculator(CalculatorState& state, CalculatorPort& port);

// The general cycle: recomputes every output, asks for the redraw, lets the waiting
// events run, and writes the visible share last from the state as it then stands.
void Recalculate(CalculatorState& state, CalculatorPort& port);

// The cycle run for a step of the spin control: the same, without the event pump.
void RecalculateArrowStep(CalculatorState& state, CalculatorPort& port);

// Values read off a curve, with the cycle's constants and its exitance law.

// The curve of `temperature` sampled at the sweep's 2500 wavelengths (10 nm to 5008 nm)
// and placed in the plot picture with `curveScale` [pixels per W·m⁻³], exactly as the cycle
// places the current curve: entries 1..2500 written, the rest zero. A kept curve drawn
// with the current curve's scale keeps its true height beside it.
CurvePointTable ScaledCurvePoints(std::int32_t temperature, Extended curveScale);

// A curve's spectral exitances [W·m⁻³] at the sweep's 2500 wavelengths, worked out once, so that
// the curve can be placed in any scale later without an exponential.
struct CurveExitances {
  std::int32_t temperature = 0;  // [K]
  std::vector<Extended> values;
};
CurveExitances ExitancesOfCurve(std::int32_t temperature);

// One sample of a curve for a table of values.
struct ExitanceSample {
  std::int64_t wavelengthNm = 0;  // [nm] the sweep's wavelength, rounded to whole nanometres
  Extended exitancePerNm{0};      // [W/(m²·nm)] spectral exitance there
};

// The 2500 samples of the sweep (10 nm to 5008 nm in steps of 2 nm) at `temperature`.
std::vector<ExitanceSample> ExitanceSamples(std::int32_t temperature);

// What the plot shows in one column of its picture.
struct Readout {
  std::int64_t wavelengthNm = 0;  // [nm] the column's wavelength, rounded
  Extended exitancePerNm{0};      // [W/(m²·nm)] at the column's exact wavelength
  Extended percentOfMaximum{0};   // [%] of the exitance at the wavelength of the maximum
};

// The significant digits of a readout's numbers where they are shown.
inline constexpr int kReadoutDigits = 3;

// The wavelength that picture column `column` shows (0.45 pixel per nanometre), rounded to
// whole nanometres: column 0 is 0 nm, column 2249 is 4998 nm.
std::int64_t WavelengthNmAtColumn(std::int32_t column);

// The readout for picture column `column` (0.45 pixel per nanometre) at `temperature`;
// nothing left of the sweep's first wavelength, 10 nm, where the curve has no samples.
std::optional<Readout> ReadoutAtColumn(std::int32_t column, std::int32_t temperature);

// The curve at a whole wavelength, `wavelengthNm` from 10 nm on: the readout's numbers there.
Readout ReadoutAtWavelength(std::int32_t wavelengthNm, std::int32_t temperature);

// The picture column that shows `wavelengthNm` (0.45 pixel per nanometre, rounded), within the
// picture: from 4999 nm on, its last column.
std::int32_t ColumnAtWavelengthNm(std::int32_t wavelengthNm);

// The wavelength of the maximum at `temperature`, rounded to whole nanometres as it is shown.
std::int32_t PeakWavelengthNmAt(std::int32_t temperature);

// The logarithmic view: the exitance on a logarithmic axis over kLogDecades decades, in the
// axis's units of the linear view (the reference curve's maximum is 1). The top row of the
// linear view's axis stands for 10^topDecade, each decade kMaximumHeight ÷ kLogDecades pixels
// lower, and the middle row, where the middle axis value stands, for 10^(topDecade − 3).
inline constexpr std::int32_t kLogDecades = 6;
struct LogAxis {
  std::int32_t topDecade = 0;
  friend bool operator==(LogAxis, LogAxis) = default;
};
// With automatic scaling, the smallest power of ten not below the current curve's maximum; with
// fixed scaling, the reference curve's maximum (10⁰).
LogAxis LogAxisOf(const CalculatorState& state);
// The curve placed on `axis`: the curve's samples at the columns of the linear view, each
// `kBaselineRow − round(kMaximumHeight ÷ kLogDecades · (log₁₀ v − bottom))` for its value v in
// the axis's units, with bottom = topDecade − kLogDecades; values at or below 10^bottom lie on
// the baseline. `referenceScale` is the cycle's ReferenceScale.
CurvePointTable PlaceCurveOnLogAxis(const CurveExitances& exitances, double referenceScale,
                                    LogAxis axis);
// The texts of the top and the middle axis values on `axis`: "1", "0.001", "1 × 10⁴".
struct LogAxisTexts {
  std::string top;
  std::string middle;
};
LogAxisTexts LogAxisTextsOf(LogAxis axis, std::string_view separator);
// What a front-end shows for `field` of the cycle's `text`: the text itself, except the axis
// values in the logarithmic view (`logarithmic`), which show the decades of the axis the cycle's
// `state` places the curve on.
std::string ShownText(const CalculatorState& state, DisplayText field, const std::string& text,
                      bool logarithmic, std::string_view separator);

// How curves are placed in the plot picture: in the linear view by a scale [pixels per W·m⁻³],
// or on the logarithmic view's axis.
struct CurvePlacement {
  // The linear view's placement by `scale`; not explicit, so that a scale alone places.
  CurvePlacement(Extended scale) : curveScale(scale) {}  // NOLINT(google-explicit-constructor)
  CurvePlacement(LogAxis axis, double scale) : logAxis(axis), referenceScale(scale) {}
  Extended curveScale{0};
  std::optional<LogAxis> logAxis;
  double referenceScale = 0;  // [pixels per W·m⁻³] the cycle's ReferenceScale, on a log axis
};

// The placement of the current curve as the cycle left `state`: its scale, or on the
// logarithmic view's axis where `logarithmic`.
CurvePlacement PlacementOf(const CalculatorState& state, bool logarithmic);

// The curve placed as `placement` says. By a scale, it takes the same operations, and so the
// same points, as ScaledCurvePoints(exitances.temperature, scale).
CurvePointTable PlaceCurve(const CurveExitances& exitances, const CurvePlacement& placement);

// The total power at `temperature` [W/m²], as the cycle computes it.
double TotalPowerAt(std::int32_t temperature);

// `part` of `total` (both in W/m²) in percent, written as the visible share is: six
// significant digits cut to one decimal, without the unit.
std::string ShareText(double part, double total, std::string_view separator);

}  // namespace calc
