// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator's faults said in the user's language: the words for each kind of fault and
// for each thing the calculator computes live here, one for each value it reports, so that
// a value without words does not compile. Needs a core application for the translation, not
// a window.

#include <QString>

#include "calc/calculator.h"

namespace ui {

// "Floating-point overflow while computing the curve scale at 5800 K.", translated.
QString faultMessage(const calc::FloatingPointFault& fault);

// Its parts, translated: the message for a kind of fault, with %1 for what was being computed
// and %2 for the temperature in kelvin; and the words for what was being computed.
QString faultTemplate(calc::Fault fault);
QString computationWords(calc::Computation computation);

}  // namespace ui
