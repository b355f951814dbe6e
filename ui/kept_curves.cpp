// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kept_curves.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr int kLabelPixelSize = 12;  // [px] height of a temperature label's font
constexpr int kLabelGap = 4;         // [px] between a curve's maximum and its label

QPolygon polylineOf(const calc::CurvePointTable& points) {
  QPolygon line;
  line.reserve(static_cast<qsizetype>(calc::kCurveSampleCount));
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    line << QPoint(points[i].X, points[i].Y);
  }
  return line;
}

// The highest point of a curve among the picture's columns (the first one of a flat top).
calc::TPoint maximumOf(const calc::CurvePointTable& points, int pictureWidth) {
  calc::TPoint top = points[0];
  // Y grows downward, so the smallest Y is the highest point. The loop ends at the first sample at
  // or beyond the picture's right edge, which relies on X rising along the table; sample 0 is
  // taken untested.
  for (std::size_t i = 1; i < calc::kCurveSampleCount && points[i].X < pictureWidth; ++i) {
    if (points[i].Y < top.Y) {
      top = points[i];
    }
  }
  return top;
}

// The label's text right of and above the maximum, moved into the picture where the
// maximum lies near or beyond its edge.
void paintLabel(QPainter& painter, const PlacedCurve& curve, const QSize& picture) {
  const QString text = KeptCurvesOverlay::tr("%1 K").arg(curve.temperature);
  const QFontMetrics metrics = painter.fontMetrics();
  const calc::TPoint top = maximumOf(curve.points, picture.width());
  // With a picture 600 wide and a text 50 wide, a maximum at X 580 asks for 584 and gets 550, so
  // the text ends at the edge. The text must fit the picture, as std::clamp needs its lower bound
  // not to exceed its upper.
  const int left =
      std::clamp(top.X + kLabelGap, 0, picture.width() - metrics.horizontalAdvance(text));
  // Text is drawn upward from its baseline, so the lowest value allowed is the font's ascent: a
  // maximum at Y 2 would ask for -2 and cut the label off.
  const int baseline =
      std::clamp(top.Y - kLabelGap, metrics.ascent(), picture.height() - metrics.descent());
  painter.drawText(left, baseline, text);
}

}  // namespace

// A temperature already kept changes nothing, not even its place in the order. At capacity the
// oldest curve makes room and hands its colour to the new one, so the other curves keep theirs.
void KeptCurves::keep(std::int32_t temperature) {
  if (contains(temperature)) {
    return;
  }
  calc::CurveExitances exitances = calc::ExitancesOfCurve(temperature);
  if (curves_.size() == kCapacity) {
    // Copied before the erase, which destroys the element that holds it.
    const QColor colour = curves_.front().colour;
    curves_.erase(curves_.begin());
    curves_.push_back({temperature, colour, std::move(exitances)});
  } else {
    curves_.push_back({temperature, freeColour(), std::move(exitances)});
  }
}

bool KeptCurves::contains(std::int32_t temperature) const {
  return std::any_of(curves_.begin(), curves_.end(), [temperature](const Curve& curve) {
    return curve.temperature == temperature;
  });
}

QColor KeptCurves::freeColour() const {
  for (const QRgb rgb : kColours) {
    const QColor colour(rgb);
    if (std::none_of(curves_.begin(), curves_.end(),
                     [&colour](const Curve& curve) { return curve.colour == colour; })) {
      return colour;
    }
  }
  return QColor(kColours.front());
}

// The kept exitances do not depend on the scale, so a new scale needs only this placing, not
// another calculation. The order stays oldest first, and later curves are painted over earlier
// ones.
std::vector<PlacedCurve> placeKeptCurves(const KeptCurves& kept, calc::Extended curveScale) {
  std::vector<PlacedCurve> placed;
  placed.reserve(kept.curves().size());
  for (const KeptCurves::Curve& curve : kept.curves()) {
    placed.push_back(
        {curve.temperature, curve.colour, calc::PlaceCurve(curve.exitances, curveScale)});
  }
  return placed;
}

void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const QSize& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QFont font = painter.font();
  font.setPixelSize(kLabelPixelSize);
  font.setBold(true);
  painter.setFont(font);
  for (const PlacedCurve& curve : curves) {
    painter.setPen(QPen(curve.colour, 1));
    painter.drawPolyline(polylineOf(curve.points));
    paintLabel(painter, curve, picture);
  }
  painter.restore();
}

QImage withKeptCurves(const QImage& picture, const std::vector<PlacedCurve>& curves) {
  QImage seen = picture.convertToFormat(QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image is converted below.
    QPainter painter(&seen);
    paintKeptCurves(painter, curves, seen.size());
  }
  return seen.convertToFormat(QImage::Format_RGB888);
}

KeptCurvesOverlay::KeptCurvesOverlay(QWidget* picture) : QWidget(picture) {
  setObjectName(QStringLiteral("KeptCurvesOverlay"));
  // The overlay covers the picture widget, so mouse events must pass through to it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(picture->rect());
  hide();
}

void KeptCurvesOverlay::refresh(const KeptCurves& kept, calc::Extended curveScale) {
  // Paint events draw from this stored result and do no placing themselves.
  placed_ = placeKeptCurves(kept, curveScale);
  setGeometry(parentWidget()->rect());
  setVisible(!placed_.empty());
}

void KeptCurvesOverlay::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  paintKeptCurves(painter, placed_, size());
}

}  // namespace ui
