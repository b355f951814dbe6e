// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/plot_view.h"

#include <QAccessible>
#include <QImage>
#include <QRegion>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/plot_geometry.h"
#include "ui/navigation.h"

namespace ui {

namespace {

// The plotter's set-up (its masks, the background's runs in the curve's colour) depends on the
// background alone. The calculator places the curve in a picture of the plot's size; a
// background of another size makes the set-up fail.
std::future<plot::CurvePlotter> prepareCurvePlotter(const plot::RunLengthPicture& background) {
  const auto setUp = [&background] {
    if (background.width() != calc::kPlotWidth || background.height() != calc::kPlotHeight) {
      throw std::runtime_error(
          PlotView::tr("The built-in plot picture is damaged: it has %1 × %2 pixels instead of "
                       "%3 × %4. The curve cannot be drawn.")
              .arg(background.width())
              .arg(background.height())
              .arg(calc::kPlotWidth)
              .arg(calc::kPlotHeight)
              .toStdString());
    }
    return plot::CurvePlotter(background);
  };
  try {
    return std::async(std::launch::async, setUp);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, setUp);
  }
}

}  // namespace

PlotView::PlotView(plot::RunLengthPicture background)
    : background_(std::move(background)), plotterInPreparation_(prepareCurvePlotter(background_)) {
  setObjectName(QStringLiteral("PlotView"));
}

// The tools go first, while the widgets still stand; a preparation still running is waited for
// by its future, before the background it reads goes.
PlotView::~PlotView() { tools_.reset(); }

void PlotView::showIn(PlotContext context) {
  context_ = std::move(context);
  context_->picture->setComposedPicture(
      QSize(background_.width(), background_.height()),
      [this](const QRect& area, QImage& rows) { compose(area, rows); });
  letKeysMoveAlong();
  tools_ = std::make_unique<PlotTools>(*context_);
}

void PlotView::takePlotter() { plotter_.emplace(plotterInPreparation_.get()); }

// The plot picture exists only as the plotter's drawing (the background before the first
// curve) and is put together where it is shown.
void PlotView::compose(const QRect& area, QImage& rows) const {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* out = reinterpret_cast<plot::Pixel32*>(rows.scanLine(y - area.top()));
    if (plotter_) {
      plotter_->composeRow(y, area.left(), area.right() + 1, out);
    } else {
      background_.copyRow(y, area.left(), area.right() + 1, out);
    }
  }
}

void PlotView::drawCurve(const calc::CurvePointTable& points) {
  if (!plotter_) {
    throw std::runtime_error(
        tr("The curve cannot be drawn: the plot could not be set up when the window opened.")
            .toStdString());
  }
  QRegion changed;
  const calc::CurvePointTable& shown =
      tools_->logarithmic() ? logarithmicPoints_ = calc::PlaceCurve(
                                  calc::ExitancesOfCurve(context_->state->Temperature),
                                  calc::PlacementOf(*context_->state, true))
                            : points;
  if (!plotter_->update(shown).empty()) {
    std::vector<QRect> parts;
    for (const plot::ChangedArea& part : plotter_->changedParts()) {
      parts.push_back(QRect(QPoint(part.left, part.top), QPoint(part.right, part.bottom)));
    }
    changed.setRects(parts.data(), static_cast<int>(parts.size()));
  }
  // One repaint of the picture, with the tools' layers over it, for all that changed.
  changed += tools_->curveRedrawn();
  if (!changed.isEmpty()) {
    tools_->repaintPicture(changed);
  }
}

// F6 takes the focus to the plot's scroll bar (no stop of the Tab order), where Left and
// Right, Page Up and Page Down, Home and End move along the plot. Assistive technology finds it
// as a scroll bar with its value, and its description gives the wavelengths shown.
void PlotView::letKeysMoveAlong() {
  QScrollBar* along = context_->box->horizontalScrollBar();
  auto* toPlot = new QShortcut(QKeySequence(Qt::Key_F6), context_->window);
  toPlot->setContext(Qt::WindowShortcut);
  connect(toPlot, &QShortcut::activated, along,
          [along] { along->setFocus(Qt::ShortcutFocusReason); });
  moveSidewaysByKeys(along);
  along->setAccessibleName(tr("Position along the plot"));
  connect(along, &QScrollBar::valueChanged, this, &PlotView::describePosition);
  connect(along, &QScrollBar::rangeChanged, this, &PlotView::describePosition);
  describePosition();
}

void PlotView::describePosition() {
  QScrollBar* along = context_->box->horizontalScrollBar();
  const int first = along->value();
  const int last = std::min(first + context_->box->viewport()->width(), calc::kPlotWidth) - 1;
  along->setAccessibleDescription(
      tr("Wavelengths from %1 nm to %2 nm shown. Left and Right, Page Up and Page Down, Home "
         "and End move along the plot.")
          .arg(calc::WavelengthNmAtColumn(first))
          .arg(calc::WavelengthNmAtColumn(last)));
  QAccessibleEvent changed(along, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace ui
