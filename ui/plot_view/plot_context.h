// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the plot knows of the program around it: the widgets it is shown in, which the window
// builds, and what it reads of the calculator.

#include <QScrollArea>
#include <QWidget>
#include <string>

#include "calc/calculator.h"
#include "ui/controls.h"

namespace ui {

struct PlotContext {
  QWidget* window;                     // takes the plot's shortcuts; parent of its menu, dialogs
  QScrollArea* box;                    // scrolls the plot picture
  Image* picture;                      // shows the plot picture, inside the box
  const calc::CalculatorState* state;  // as the last cycle left it
  const std::string* separator;        // the texts' decimal separator (UTF-8) as it is now
};

}  // namespace ui
