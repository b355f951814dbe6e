// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot: the curve drawn over the plot picture's background by a plotter prepared on another
// core, put together only where the picture is shown and repainted only where it changes; the
// keyboard's way along it; and what the user can take away from it (PlotTools). The window
// builds the widgets it is shown in and tells it of each new curve; the plot reads no more of
// the window than its PlotContext.

#include <QObject>
#include <QRect>
#include <future>
#include <memory>
#include <optional>

#include "calc/curve_points.h"
#include "plot/curve_plotter.h"
#include "plot/run_length_picture.h"
#include "ui/plot_view/plot_context.h"
#include "ui/plot_view/plot_tools.h"

class QImage;

namespace ui {

class PlotView : public QObject {
  Q_OBJECT
 public:
  // Starts preparing the plotter over `background` on another core; where no thread can be
  // started, it is prepared when takePlotter asks for it.
  explicit PlotView(plot::RunLengthPicture background);
  ~PlotView() override;

  // Shows the plot in the context's widgets, with its tools. Once, when the widgets stand.
  void showIn(PlotContext context);
  // Waits for the plotter. A background of another size than the plot's (a damaged built-in
  // picture) is thrown as an error here, and the curve is then never drawn.
  void takePlotter();
  // Makes `points` the drawn curve (in the logarithmic view, the same curve on its axis), tells the
  // tools and repaints what changed. Without a plotter it throws.
  void drawCurve(const calc::CurvePointTable& points);

  PlotTools& tools() const { return *tools_; }

 private:
  void compose(const QRect& area, QImage& rows) const;
  void letKeysMoveAlong();
  void describePosition();

  plot::RunLengthPicture background_;                     // never drawn on
  std::future<plot::CurvePlotter> plotterInPreparation_;  // until takePlotter
  std::optional<plot::CurvePlotter> plotter_;             // from takePlotter on
  std::optional<PlotContext> context_;                    // from showIn on
  std::unique_ptr<PlotTools> tools_;
  calc::CurvePointTable logarithmicPoints_{};  // the curve drawn in the logarithmic view
};

}  // namespace ui
