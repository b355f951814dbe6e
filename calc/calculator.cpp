// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "calc/exitance.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/overall_color.h"
#include "calc/plot_geometry.h"

namespace calc {

namespace {

// Turns a temperature into the window's values: the peak wavelength, total power, axis labels,
// curve points and visible share. A cycle reads the temperature from the port, fills
// CalculatorState stage by stage and hands the results back through the port. InitCalculator has
// to run first, because the cycle uses AutoScale and ReferenceScale without setting them. One
// table of sweep wavelengths serves the cycle, the kept curves and the table of values. Kept
// curves are worked out in two steps, exitances and then placement on a linear or logarithmic
// axis, so a new scale needs no new exitances.
const Extended kWienConstant = Extended::fromDecimal("0.0028978");   // [m·K]
const Extended kStefanBoltzmann = Extended::fromDecimal("5.67e-8");  // [W·m⁻²·K⁻⁴]
const Extended kMetresPerNanometre = Extended::fromDecimal("1e-9");  // [m/nm]
const Extended kMegawattsPerWatt = Extended::fromDecimal("1e-6");    // [MW/W]
constexpr float kMaximumHeight = 432.0f;                             // [pixels] above the baseline
constexpr float kHalf = 0.5f;
// 0.45 pixel per nanometre, so 500 nm falls on column 225 and 1000 nm on column 450.
constexpr float kPixelsPerMetre = 450000000.0f;                    // [pixels/m] 0.9 pixel per 2 nm
const Extended kSweepStart = Extended::fromDecimal("1e-8");        // [m]
const Extended kSweepStep = Extended::fromDecimal("2e-9");         // [m]
const Extended kSweepLimit = Extended::fromDecimal("5.01e-6");     // [m]
constexpr float kPercent = 100.0f;                                 // [%]
constexpr std::int32_t kReferenceTemperature = 5800;               // [K]
// A double, not an Extended: the reference scale is worked out at this rounded wavelength, while
// the cycle divides in extended precision for its own peak.
constexpr double kReferencePeakWavelength = 4.996206896551724e-7;  // [m] 0.0028978 ÷ 5800

constexpr int kPowerPrecision = 4;
constexpr int kPowerDecimals = 2;
constexpr int kAxisPrecision = 6;
constexpr int kAxisDecimals = 5;
constexpr int kSharePrecision = 6;
constexpr int kShareDecimals = 1;

// Expects at least one bit set: with none it would answer Overflow. When several are set, an
// invalid operation is reported before a division by zero, and that before an overflow.
Fault faultOf(unsigned raised) {
  if ((raised & kInvalidOperationFault) != 0) {
    return Fault::InvalidOperation;
  }
  if ((raised & kDivisionByZeroFault) != 0) {
    return Fault::DivisionByZero;
  }
  return Fault::Overflow;
}

// Turns the FaultFlag bits `raised` into a FloatingPointFault.
void throwOnFault(Computation what, std::int32_t temperature, unsigned raised) {
  if (raised != 0) {
    throw FloatingPointFault(faultOf(raised), what, temperature);
  }
}

// Runs one piece of the calculator's arithmetic and turns an overflow, a division by
// zero or an invalid operation in it into a FloatingPointFault, before any of its
// results reaches the window. Underflow and inexact results are ordinary.
template <typename Compute>
auto checked(Computation what, std::int32_t temperature, Compute compute) {
  // Flags left by earlier arithmetic would otherwise be blamed on this computation. For the same
  // reason calls must not be nested: an inner one would wipe the flags the outer one had raised so
  // far.
  clearFaultFlags();
  // A computation without a result needs its own branch, since a void value cannot be held while
  // the flags are read.
  if constexpr (std::is_void_v<std::invoke_result_t<Compute>>) {
    compute();
    throwOnFault(what, temperature, raisedFaultFlags());
  } else {
    auto result = compute();
    throwOnFault(what, temperature, raisedFaultFlags());
    return result;
  }
}

Extended widen(double value) { return Extended{value}; }

// The float constants 432, 0.5, 450000000 and 100 are all exactly representable, so widening them
// brings in no rounding error.
Extended widen(float value) { return Extended{value}; }

void UpdateOverallColor(CalculatorPort& port, std::int32_t temperature) {
  const std::uint32_t colour =
      checked(Computation::OverallColour, temperature, [&] { return overallColor(temperature); });
  port.setOverallColor(colour);
}

Extended peakWavelengthAt(std::int32_t temperature) {
  return kWienConstant / Extended{temperature};
}

void computePeakAndPower(CalculatorState& s) {
  s.PeakWavelength = peakWavelengthAt(s.Temperature);
  s.TotalPower = TotalPowerAt(s.Temperature);
}

// At 5800 K the peak is 499.62 nm, which is shown as 500.
std::string peakWavelengthText(const CalculatorState& s) {
  return decText(roundToInteger(s.PeakWavelength / kMetresPerNanometre));
}

std::string totalPowerText(const CalculatorState& s, std::string_view separator) {
  return fixedText(kMegawattsPerWatt * widen(s.TotalPower), kPowerPrecision, kPowerDecimals,
                   separator);
}

void computeCurveScale(CalculatorState& s) {
  // Worked out under fixed scaling too, so a fault in this division ends the cycle whichever
  // scaling is chosen.
  s.CurveScale = widen(kMaximumHeight) / SpectralExitance(s.PeakWavelength, s.Temperature);
  if (!s.AutoScale) {
    s.CurveScale = widen(s.ReferenceScale);
  }
}

// The plot's top edge as a multiple of the 5800 K maximum. Under fixed scaling both scales are
// equal and the ratio is 1; under automatic scaling it follows the fifth power of the temperature,
// so 2900 K gives 1/32 = 0.03125.
std::string topLabelText(const CalculatorState& s, std::string_view separator) {
  return fixedText(widen(s.ReferenceScale) / s.CurveScale, kAxisPrecision, kAxisDecimals,
                   separator);
}

std::string middleLabelText(const CalculatorState& s, std::string_view separator) {
  return fixedText((widen(kHalf) * widen(s.ReferenceScale)) / s.CurveScale, kAxisPrecision,
                   kAxisDecimals, separator);
}

std::int32_t columnOf(Extended wavelength) {
  return static_cast<std::int32_t>(roundToInteger(wavelength * widen(kPixelsPerMetre)));
}

// Rows count downwards, hence the subtraction: a scaled exitance of 432 lies 432 rows above the
// baseline and 0 lies on it. Nothing is clamped, so under fixed scaling a hotter curve can rise
// past the top.
std::int32_t rowOf(Extended scaledExitance) {
  return kBaselineRow - static_cast<std::int32_t>(roundToInteger(scaledExitance));
}

// One sample of the curve's sweep, with what does not depend on the temperature.
struct SweepSample {
  Extended wavelength;  // [m]
  Extended factor;      // C₁/λ⁵
  std::int32_t column;  // [pixels]
};

// The sweep's 2500 samples from 10 nm in steps of 2 nm, the wavelength accumulated while it
// stays at or below the limit, as the cycle accumulates it; worked out once.
const std::vector<SweepSample>& sweepSamples() {
  // A function-local static is initialised once even if two threads arrive together; afterwards
  // the table is only read, so the threads need no lock.
  static const std::vector<SweepSample> samples = [] {
    std::vector<SweepSample> sweep;
    sweep.reserve(kCurveSampleCount);
    Extended wavelength = kSweepStart;
    do {
      sweep.push_back({wavelength, RadiationFactor(wavelength), columnOf(wavelength)});
      // The number of samples hangs on the rounding of this repeated addition. In exact arithmetic
      // 5010 nm would equal the limit and be a 2501st sample; the accumulated sum ends the loop
      // after 5008 nm. Computing the wavelength as start + index × step could change the count,
      // and the curve's points are written by index.
      wavelength = wavelength + kSweepStep;
    } while (wavelength <= kSweepLimit);
    return sweep;
  }();
  return samples;
}

// Samples begin..end − 1 of the sweep into the curve's points; returns the last one's scaled
// exitance.
Extended sampleCurve(CalculatorState& s, const ExitanceAtTemperature& exitance, std::size_t begin,
                     std::size_t end) {
  const std::vector<SweepSample>& sweep = sweepSamples();
  Extended value;
  for (std::size_t index = begin; index < end; ++index) {
    value = exitance(sweep[index].wavelength, sweep[index].factor) * s.CurveScale;
    // Concurrent callers write to separate index ranges of CurvePoints and otherwise only read the
    // state, which is what lets the sweep be shared out.
    s.CurvePoints[index] = {sweep[index].column, rowOf(value)};
  }
  return value;
}

// Samples the curve from 10 nm in steps of 2 nm while the accumulated wavelength stays at
// or below the limit: 2500 samples, 10 nm to 5008 nm (the wavelengths of sweepSamples). The
// samples are independent, so they are shared out with the machine's second core; the state
// ends as a sample-by-sample sweep leaves it. Returns the faults raised on the other core.
unsigned sweepCurve(CalculatorState& s) {
  constexpr std::size_t kSamplesAtOnce = 1250;  // half the sweep: finer shares measured slower
  const ExitanceAtTemperature exitance(s.Temperature);
  const std::vector<SweepSample>& sweep = sweepSamples();
  Extended last;
  const unsigned sharedFaults =
      s.SweepHelper.shareOut(sweep.size(), kSamplesAtOnce, [&](std::size_t begin, std::size_t end) {
        const Extended value = sampleCurve(s, exitance, begin, end);
        // Just one share ends at the sweep's end, so `last` has a single writer and holds sample
        // 2500 whichever share finishes first.
        if (end == sweep.size()) {
          last = value;
        }
      });
  s.SampleValue = last;
  // The values a sequential loop would stop with: the first wavelength past the limit, and a
  // sample number that counts from 1 and so ends at 2501.
  s.SweepWavelength = sweep.back().wavelength + kSweepStep;
  s.SampleIndex = static_cast<std::int32_t>(sweep.size()) + 1;
  return sharedFaults;
}

// Reads the temperature and the total power from the state as it stands now: a cycle
// run inside the event pump may have replaced them.
std::string visibleShareText(const CalculatorState& s, std::string_view separator) {
  return ShareText(VisiblePower(s.Temperature), s.TotalPower, separator) + kShareUnit;
}

// Each text is computed and checked before it is handed to the port. A fault therefore leaves the
// stages before it on display and the failing one and those after it not updated.
void runCycle(CalculatorState& s, CalculatorPort& port, bool pumpEvents) {
  s.Temperature = port.spinPosition();
  UpdateOverallColor(port, s.Temperature);
  port.setDisplayText(DisplayText::Temperature, decText(s.Temperature));
  const std::string separator = port.decimalSeparator();
  checked(Computation::PeakWavelengthAndPower, s.Temperature, [&] { computePeakAndPower(s); });
  port.setDisplayText(
      DisplayText::PeakWavelength,
      checked(Computation::PeakWavelength, s.Temperature, [&] { return peakWavelengthText(s); }));
  port.setDisplayText(DisplayText::TotalPower, checked(Computation::TotalPower, s.Temperature, [&] {
                        return totalPowerText(s, separator);
                      }));
  checked(Computation::CurveScale, s.Temperature, [&] { computeCurveScale(s); });
  s.SweepWavelength = kSweepStart;
  s.SampleIndex = 1;
  port.setDisplayText(
      DisplayText::TopAxisValue,
      checked(Computation::AxisLabels, s.Temperature, [&] { return topLabelText(s, separator); }));
  port.setDisplayText(DisplayText::MiddleAxisValue,
                      checked(Computation::AxisLabels, s.Temperature,
                              [&] { return middleLabelText(s, separator); }));
  // `checked` is not used here because floating-point flags belong to a thread: those from the
  // other core come back as sweepCurve's result and have to be merged with this thread's. The test
  // stands before drawCurve, so a curve with a fault is not drawn, although CurvePoints already
  // holds it.
  clearFaultFlags();
  const unsigned sharedFaults = sweepCurve(s);
  throwOnFault(Computation::Curve, s.Temperature, raisedFaultFlags() | sharedFaults);
  port.drawCurve(s.CurvePoints);
  if (pumpEvents) {
    port.processPendingEvents();
  }
  // Asked for again, not reused from above, because pending events may have run in between; the
  // share's text then matches the state it is computed from.
  const std::string shareSeparator = port.decimalSeparator();
  port.setDisplayText(DisplayText::VisibleShare,
                      checked(Computation::VisibleShare, s.Temperature,
                              [&] { return visibleShareText(s, shareSeparator); }));
}

}  // namespace

// Multiplies in extended precision and rounds to double once, at the end. At 5800 K the result is
// about 6.416e7 W/m², or 64.16 MW/m². It does not look at the fault flags itself;
// computePeakAndPower is covered by its caller's `checked`.
double TotalPowerAt(std::int32_t temperature) {
  const Extended t{temperature};
  return static_cast<double>((((t * kStefanBoltzmann) * t) * t) * t);
}

std::string WithoutShareUnit(std::string text) {
  const std::string_view unit(kShareUnit);
  if (std::string_view(text).ends_with(unit)) {
    // The subtraction cannot wrap round, since ends_with is false for a text shorter than the
    // unit. A text without the unit comes back unchanged.
    text.resize(text.size() - unit.size());
  }
  return text;
}

// Both powers must be in the same unit: 1 of 8 gives 12.5. A zero total only raises a fault flag
// here, so a caller that needs the exception has to wrap the call in `checked`, as the cycle does.
std::string ShareText(double part, double total, std::string_view separator) {
  const Extended percent = widen(part) * widen(kPercent);
  return fixedText(percent / widen(total), kSharePrecision, kShareDecimals, separator);
}

const char* englishName(Fault fault) {
  switch (fault) {
    case Fault::Overflow:
      return "overflow";
    case Fault::DivisionByZero:
      return "division by zero";
    case Fault::InvalidOperation:
      return "invalid operation";
  }
  return "";
}

// The names are fitted into the exception's sentence and so carry their own article:
// "Floating-point overflow while computing the curve at 5800 K."
const char* englishName(Computation computation) {
  switch (computation) {
    case Computation::OverallColour:
      return "the overall colour";
    case Computation::PeakWavelengthAndPower:
      return "the wavelength of the maximum and the total power";
    case Computation::PeakWavelength:
      return "the wavelength of the maximum";
    case Computation::TotalPower:
      return "the total power";
    case Computation::CurveScale:
      return "the curve scale";
    case Computation::AxisLabels:
      return "the axis labels";
    case Computation::Curve:
      return "the curve";
    case Computation::VisibleShare:
      return "the visible share";
    case Computation::ReferenceScale:
      return "the reference scale";
    case Computation::KeptCurve:
      return "a kept curve";
    case Computation::ValuesTable:
      return "the table of values";
    case Computation::Readout:
      return "the readout";
  }
  return "";
}

FloatingPointFault::FloatingPointFault(Fault fault, Computation computing, std::int32_t temperature)
    : std::runtime_error(std::string("Floating-point ") + englishName(fault) + " while computing " +
                         englishName(computing) + " at " + decText(temperature) + " K."),
      fault_(fault),
      computing_(computing),
      temperature_(temperature) {}

void InitCalculator(CalculatorState& state, CalculatorPort& port) {
  state.AutoScale = port.automaticScalingChosen();
  state.ReferencePeakWavelength = kReferencePeakWavelength;
  // Needs ReferencePeakWavelength, set just above. The scale is rounded to double here;
  // computeCurveScale and the axis labels widen that same double, which makes the fixed scaling's
  // top label exactly 1.
  state.ReferenceScale = checked(Computation::ReferenceScale, kReferenceTemperature, [&] {
    return static_cast<double>(
        widen(kMaximumHeight) /
        SpectralExitance(widen(state.ReferencePeakWavelength), kReferenceTemperature));
  });
  state.Temperature = port.spinPosition();
}

void Recalculate(CalculatorState& state, CalculatorPort& port) { runCycle(state, port, true); }

void RecalculateArrowStep(CalculatorState& state, CalculatorPort& port) {
  runCycle(state, port, false);
}

CurvePointTable ScaledCurvePoints(std::int32_t temperature, Extended curveScale) {
  return PlaceCurve(ExitancesOfCurve(temperature), curveScale);
}

// Keeps the exitances unscaled and in the order of sweepSamples, because the placing functions
// pair value and column by index alone.
CurveExitances ExitancesOfCurve(std::int32_t temperature) {
  return checked(Computation::KeptCurve, temperature, [&] {
    const ExitanceAtTemperature exitance(temperature);
    CurveExitances curve{temperature, {}};
    curve.values.reserve(kCurveSampleCount);
    for (const SweepSample& sample : sweepSamples()) {
      curve.values.push_back(exitance(sample.wavelength, sample.factor));
    }
    return curve;
  });
}

CurvePointTable PlaceCurve(const CurveExitances& exitances, const CurvePlacement& placement) {
  // Taken before this function's own `checked`, as PlaceCurveOnLogAxis has one; its faults are
  // reported as Computation::Curve, not KeptCurve.
  if (placement.logAxis) {
    return PlaceCurveOnLogAxis(exitances, placement.referenceScale, *placement.logAxis);
  }
  const Extended curveScale = placement.curveScale;
  return checked(Computation::KeptCurve, exitances.temperature, [&] {
    const std::vector<SweepSample>& sweep = sweepSamples();
    CurvePointTable points{};
    for (std::size_t index = 0; index < exitances.values.size(); ++index) {
      points[index] = {sweep[index].column, rowOf(exitances.values[index] * curveScale)};
    }
    return points;
  });
}

std::vector<ExitanceSample> ExitanceSamples(std::int32_t temperature) {
  return checked(Computation::ValuesTable, temperature, [&] {
    const ExitanceAtTemperature exitance(temperature);
    std::vector<ExitanceSample> samples;
    samples.reserve(kCurveSampleCount);
    for (const SweepSample& sample : sweepSamples()) {
      // The accumulated wavelength is only close to a whole number of nanometres, so it is
      // rounded. Multiplying by 1e-9 turns the exitance per metre of wavelength into one per
      // nanometre.
      samples.push_back({roundToInteger(sample.wavelength / kMetresPerNanometre),
                         exitance(sample.wavelength, sample.factor) * kMetresPerNanometre});
    }
    return samples;
  });
}

// A column spans about 2.2 nm, so going to a column and back can shift a wavelength: 501 nm lies
// at 225.45, rounds to column 225, and that reads 500 nm.
std::int64_t WavelengthNmAtColumn(std::int32_t column) {
  return roundToInteger((Extended{column} / widen(kPixelsPerMetre)) / kMetresPerNanometre);
}

namespace {

Readout readoutAt(Extended wavelength, std::int32_t temperature) {
  return checked(Computation::Readout, temperature, [&] {
    const Extended exitance = SpectralExitance(wavelength, temperature);
    // The percentage is relative to the maximum at the same temperature, not to the 5800 K
    // reference; both exitances are per metre, so the unit cancels out.
    const Extended maximum = SpectralExitance(peakWavelengthAt(temperature), temperature);
    return Readout{roundToInteger(wavelength / kMetresPerNanometre), exitance * kMetresPerNanometre,
                   (exitance * widen(kPercent)) / maximum};
  });
}

// 10^exponent, the extended value nearest to it.
Extended powerOfTen(std::int32_t exponent) {
  return Extended::fromDecimal(("1e" + decText(exponent)).c_str());
}

}  // namespace

std::optional<Readout> ReadoutAtColumn(std::int32_t column, std::int32_t temperature) {
  const Extended wavelength = Extended{column} / widen(kPixelsPerMetre);
  // 10 nm lies at 4.5 columns, so columns up to 4, negative ones included, give no readout and
  // column 5, at 11.1 nm, is the first that does. This also keeps a zero wavelength out of the
  // exitance formula.
  if (!(wavelength >= kSweepStart)) {
    return std::nullopt;
  }
  return readoutAt(wavelength, temperature);
}

Readout ReadoutAtWavelength(std::int32_t wavelengthNm, std::int32_t temperature) {
  return readoutAt(Extended{wavelengthNm} * kMetresPerNanometre, temperature);
}

std::int32_t ColumnAtWavelengthNm(std::int32_t wavelengthNm) {
  // Wavelengths beyond the right edge are held at the last column; there is no matching limit on
  // the left.
  return std::min(columnOf(Extended{wavelengthNm} * kMetresPerNanometre), kPlotWidth - 1);
}

// Rounds as peakWavelengthText does, so both give the same whole number: 966 for 3000 K.
std::int32_t PeakWavelengthNmAt(std::int32_t temperature) {
  return static_cast<std::int32_t>(
      roundToInteger(peakWavelengthAt(temperature) / kMetresPerNanometre));
}

// Finds the smallest power of ten at or above the plot's maximum, in multiples of the 5800 K
// maximum: 0.03125 at 2900 K gives decade −1, a top of 0.1. Under automatic scaling it needs the
// CurveScale of a cycle, which InitCalculator does not set.
LogAxis LogAxisOf(const CalculatorState& state) {
  if (!state.AutoScale) {
    return {};
  }
  return checked(Computation::AxisLabels, state.Temperature, [&] {
    const Extended maximum = widen(state.ReferenceScale) / state.CurveScale;
    // Only a first guess, made in double precision. Near a power of ten the rounded logarithm can
    // land on the wrong side, so the two loops settle the decade by comparing extended values.
    auto decade = static_cast<std::int32_t>(std::ceil(std::log10(static_cast<double>(maximum))));
    while (powerOfTen(decade - 1) >= maximum) {
      --decade;
    }
    while (powerOfTen(decade) < maximum) {
      ++decade;
    }
    return LogAxis{decade};
  });
}

CurvePointTable PlaceCurveOnLogAxis(const CurveExitances& exitances, double referenceScale,
                                    LogAxis axis) {
  return checked(Computation::Curve, exitances.temperature, [&] {
    const std::int32_t bottomDecade = axis.topDecade - kLogDecades;
    const Extended bottom = powerOfTen(bottomDecade);
    const Extended lnTen = extendedLn(Extended{10});
    const Extended rowsPerDecade = widen(kMaximumHeight) / Extended{kLogDecades};
    const std::vector<SweepSample>& sweep = sweepSamples();
    CurvePointTable points{};
    for (std::size_t index = 0; index < exitances.values.size(); ++index) {
      // Undoes the pixel scale: the exitance as a fraction of the 5800 K maximum, the unit the
      // axis decades are in.
      const Extended value =
          (exitances.values[index] * widen(referenceScale)) / widen(kMaximumHeight);
      // Anything at or below the bottom decade sits on the baseline, which also keeps zero away
      // from the logarithm. Above it, a value equal to the top decade gets kLogDecades ×
      // rowsPerDecade = 432 rows, and one tenth of that value lies rowsPerDecade lower.
      const Extended height =
          value <= bottom ? Extended{0}
                          : (extendedLn(value) / lnTen - Extended{bottomDecade}) * rowsPerDecade;
      points[index] = {sweep[index].column, rowOf(height)};
    }
    return points;
  });
}

CurvePlacement PlacementOf(const CalculatorState& state, bool logarithmic) {
  if (logarithmic) {
    // Passes ReferenceScale, not CurveScale: on the logarithmic axis the scaling chosen acts
    // through the top decade alone.
    return {LogAxisOf(state), state.ReferenceScale};
  }
  return state.CurveScale;
}

LogAxisTexts LogAxisTextsOf(LogAxis axis, std::string_view separator) {
  // Integer division: the middle label names the value at half height only while kLogDecades is
  // even.
  constexpr std::int32_t kMiddleDecades = kLogDecades / 2;
  return {significantText(powerOfTen(axis.topDecade), 1, separator),
          significantText(powerOfTen(axis.topDecade - kMiddleDecades), 1, separator)};
}

std::string ShownText(const CalculatorState& state, DisplayText field, const std::string& text,
                      bool logarithmic, std::string_view separator) {
  // The two axis labels are the only texts that depend on the kind of axis; the others pass
  // through as the cycle wrote them.
  const bool axis = field == DisplayText::TopAxisValue || field == DisplayText::MiddleAxisValue;
  if (!logarithmic || !axis) {
    return text;
  }
  const LogAxisTexts decades = LogAxisTextsOf(LogAxisOf(state), separator);
  return field == DisplayText::TopAxisValue ? decades.top : decades.middle;
}

}  // namespace calc
