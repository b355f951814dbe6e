// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fault_message.h"

#include <QCoreApplication>

namespace ui {

namespace {

// Builds the message for a calculator fault from two English source texts, one chosen by the kind
// of fault and one by what was being computed. Both are only marked for translation where they
// stand and looked up when a message is asked for, so the translators installed at that moment
// count. A lookup goes by context and text together, so this context must equal the literal in
// each QT_TRANSLATE_NOOP.
constexpr const char* kContext = "Application";

// The message for a kind of fault: %1 what was being computed, %2 the temperature in kelvin.
const char* messageFor(calc::Fault fault) {
  // There is no default label, so a compiler that checks switches over enumerations can point out
  // a fault without a text.
  switch (fault) {
    case calc::Fault::Overflow:
      return QT_TRANSLATE_NOOP("Application",
                               "Floating-point overflow while computing %1 at %2 K.");
    case calc::Fault::DivisionByZero:
      return QT_TRANSLATE_NOOP("Application",
                               "Floating-point division by zero while computing %1 at %2 K.");
    case calc::Fault::InvalidOperation:
      return QT_TRANSLATE_NOOP("Application",
                               "Floating-point invalid operation while computing %1 at %2 K.");
  }
  return "";
}

// The words replace %1 in the middle of a sentence, so they are noun phrases in lower case with
// their article.
const char* wordsFor(calc::Computation computation) {
  switch (computation) {
    case calc::Computation::OverallColour:
      return QT_TRANSLATE_NOOP("Application", "the overall colour");
    case calc::Computation::PeakWavelengthAndPower:
      return QT_TRANSLATE_NOOP("Application", "the wavelength of the maximum and the total power");
    case calc::Computation::PeakWavelength:
      return QT_TRANSLATE_NOOP("Application", "the wavelength of the maximum");
    case calc::Computation::TotalPower:
      return QT_TRANSLATE_NOOP("Application", "the total power");
    case calc::Computation::CurveScale:
      return QT_TRANSLATE_NOOP("Application", "the curve scale");
    case calc::Computation::AxisLabels:
      return QT_TRANSLATE_NOOP("Application", "the axis labels");
    case calc::Computation::Curve:
      return QT_TRANSLATE_NOOP("Application", "the curve");
    case calc::Computation::VisibleShare:
      return QT_TRANSLATE_NOOP("Application", "the visible share");
    case calc::Computation::ReferenceScale:
      return QT_TRANSLATE_NOOP("Application", "the reference scale");
    case calc::Computation::KeptCurve:
      return QT_TRANSLATE_NOOP("Application", "a kept curve");
    case calc::Computation::ValuesTable:
      return QT_TRANSLATE_NOOP("Application", "the table of values");
    case calc::Computation::Readout:
      return QT_TRANSLATE_NOOP("Application", "the readout");
  }
  return "";
}

}  // namespace

QString faultTemplate(calc::Fault fault) {
  return QCoreApplication::translate(kContext, messageFor(fault));
}

QString computationWords(calc::Computation computation) {
  return QCoreApplication::translate(kContext, wordsFor(computation));
}

QString faultMessage(const calc::FloatingPointFault& fault) {
  // The two-argument arg() fills both places in one pass, so a translation may put %2 before %1.
  // DivisionByZero, TotalPower and 3040 give "Floating-point division by zero while computing the
  // total power at 3040 K."
  return faultTemplate(fault.fault())
      .arg(computationWords(fault.computing()), QString::number(fault.temperature()));
}

}  // namespace ui
