// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The export without a window: the recalculation cycle run for one start state on a
// display of its own that keeps the texts, the colour and the plot picture, with "." as the
// decimal separator. It needs no Qt application object and no display.

#include <QImage>
#include <QString>
#include <array>
#include <iosfwd>
#include <vector>

#include "app/command_line.h"
#include "calc/calculator.h"
#include "plot/bitmap.h"
#include "ui/start_state.h"

namespace app {

class HeadlessDisplay final : public calc::CalculatorPort {
 public:
  // Sets up the calculator and runs the first cycle, as the window does when it opens, with
  // the curves of `kept` (temperatures, oldest first) kept, in the logarithmic view where
  // `logarithmic`.
  explicit HeadlessDisplay(const ui::StartState& start, std::vector<std::int32_t> kept = {},
                           bool logarithmic = false);

  // calc::CalculatorPort
  std::int16_t spinPosition() override { return start_.temperature; }
  bool automaticScalingChosen() override { return start_.automaticScaling; }
  std::string decimalSeparator() override { return "."; }
  void setOverallColor(std::uint32_t colour) override { colour_ = colour; }
  void setDisplayText(calc::DisplayText field, const std::string& text) override;
  void drawCurve(const calc::CurvePointTable& points) override;
  void processPendingEvents() override {}

  // The plot picture as the window shows it for the same state (24-bit RGB, 2250 × 484), with
  // the kept curves of a lesson over it; those need a GUI application for their labels' font.
  QImage picture() const;
  // The displayed values, one "name=value" line each, in display order.
  QString values() const;

 private:
  ui::StartState start_;
  std::vector<std::int32_t> kept_;
  bool logarithmic_;
  calc::CalculatorState state_;
  plot::Bitmap picture_;
  plot::Bitmap background_;
  std::array<std::string, 6> texts_;
  std::uint32_t colour_ = 0;
};

// Runs an export of the command line: writes the files it names and then prints the
// displayed values to `out`. A file that cannot be written is reported on `err`. Returns
// the exit status: 0, or 1 after a failure.
int runExport(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

}  // namespace app
