// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/kept_curves.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/layout_fonts.h"

namespace ui {

namespace {

constexpr int kLabelPixelSize = 12;         // [px] height of a temperature label's font
constexpr int kLabelGap = 4;                // [px] between a curve's maximum and its label
constexpr std::size_t kSamplesPerPart = 8;  // of a curve, in one rectangle of its region

// Draws the curve's segments that reach into `area`, each run of them as one polyline, so that
// a repaint of part of the picture passes over the rest. A dashed curve's pattern runs on from
// the curve's start, whichever part is drawn.
void drawSegmentsWithin(QPainter& painter, const PlacedCurve& curve, const QRect& area) {
  const calc::CurvePointTable& points = curve.points;
  const auto reaches = [&points, &area](std::size_t i) {
    return std::max(points[i].X, points[i + 1].X) >= area.left() &&
           std::min(points[i].X, points[i + 1].X) <= area.right() &&
           std::max(points[i].Y, points[i + 1].Y) >= area.top() &&
           std::min(points[i].Y, points[i + 1].Y) <= area.bottom();
  };
  QPen pen(curve.colour, 1);
  const bool dashed = curve.dash.off > 0;
  // [px] how far along segment i takes the pattern; a solid line needs no lengths.
  const auto length = [&points, dashed](std::size_t i) {
    return dashed ? std::hypot(double(points[i + 1].X - points[i].X),
                               double(points[i + 1].Y - points[i].Y))
                  : 0.0;
  };
  if (dashed) {
    pen.setDashPattern({qreal(curve.dash.on), qreal(curve.dash.off)});
  }
  double along = 0;  // [px] the curve's length before sample i
  QPolygon line;
  for (std::size_t i = 0; i + 1 < calc::kCurveSampleCount; ++i) {
    if (!reaches(i)) {
      along += length(i);
      continue;
    }
    if (dashed) {
      pen.setDashOffset(along);
    }
    painter.setPen(pen);
    line.clear();
    line << QPoint(points[i].X, points[i].Y);
    for (; i + 1 < calc::kCurveSampleCount && reaches(i); ++i) {
      line << QPoint(points[i + 1].X, points[i + 1].Y);
      along += length(i);
    }
    painter.drawPolyline(line);
  }
}

QFont labelFont(QFont font, qreal scale = 1) {
  font.setPixelSize(qRound(kLabelPixelSize * scale));
  font.setBold(true);
  return font;
}

QString labelText(const PlacedCurve& curve) {
  return KeptCurvesOverlay::tr("%1 K").arg(curve.temperature);
}

// Where the label goes: its baseline right of and above the maximum, moved into the picture
// where the maximum lies near or beyond its edge.
// A label's text is laid out and measured once and reused while its curve stays kept.
KeptCurveLabel placeLabel(const PlacedCurve& curve, const QSize& picture, const QFont& font,
                          const QFontMetrics& metrics, const std::vector<KeptCurveLabel>& known) {
  const QString text = labelText(curve);
  const auto same = std::find_if(known.begin(), known.end(), [&text](const KeptCurveLabel& k) {
    return k.text.text() == text;
  });
  KeptCurveLabel label;
  label.font = font;
  int width = 0;
  if (same != known.end()) {
    label.text = same->text;
    width = same->box.width();
  } else {
    label.text = QStaticText(text);
    label.text.setTextFormat(Qt::PlainText);
    label.text.prepare(QTransform(), font);
    width = metrics.horizontalAdvance(text);
  }
  const calc::TPoint top = calc::LabelAnchor(curve.points, picture.width());
  label.origin = {
      std::clamp(top.X + kLabelGap, 0, picture.width() - width),
      std::clamp(top.Y - kLabelGap, metrics.ascent(), picture.height() - metrics.descent())};
  label.box = QRect(label.origin.x(), label.origin.y() - metrics.ascent(), width, metrics.height());
  return label;
}

// Labels moved off one another (calc::StackLabels); each keeps its text.
void stack(std::vector<KeptCurveLabel>& labels, int height) {
  std::vector<calc::LabelBox> boxes;
  for (const KeptCurveLabel& label : labels) {
    boxes.push_back({label.box.left(), label.box.top(), label.box.width(), label.box.height()});
  }
  calc::StackLabels(boxes, height);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int down = boxes[i].top - labels[i].box.top();
    labels[i].box.translate(0, down);
    labels[i].origin += QPoint(0, down);
  }
}

// The cells of a grid over a picture that a drawing touches. As a region, they are the runs of
// touched cells in each band of rows: few rectangles, made in the order a region keeps them,
// however many parts were added.
class TouchedCells {
 public:
  explicit TouchedCells(const QSize& picture)
      : picture_(QPoint(0, 0), picture),
        columns_((picture.width() + kCellWidth - 1) / kCellWidth),
        bands_((picture.height() + kCellHeight - 1) / kCellHeight),
        cells_(static_cast<std::size_t>(columns_ * bands_)) {}

  void add(const QRect& area) {
    const QRect inside = area & picture_;
    if (inside.isEmpty()) {
      return;
    }
    for (int band = inside.top() / kCellHeight; band <= inside.bottom() / kCellHeight; ++band) {
      const auto row = cells_.begin() + band * columns_;
      std::fill(row + inside.left() / kCellWidth, row + inside.right() / kCellWidth + 1, true);
    }
  }

  QRegion region() const {
    std::vector<QRect> runs;
    for (int band = 0; band < bands_; ++band) {
      const auto row = cells_.begin() + band * columns_;
      for (int column = 0; column < columns_;) {
        if (!row[column]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns_ && row[column]) {
          ++column;
        }
        runs.push_back(QRect(QPoint(first * kCellWidth, band * kCellHeight),
                             QPoint(column * kCellWidth - 1, (band + 1) * kCellHeight - 1)) &
                       picture_);
      }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
  }

 private:
  static constexpr int kCellWidth = 64;   // [px]
  static constexpr int kCellHeight = 16;  // [px]

  QRect picture_;
  int columns_;
  int bands_;
  std::vector<bool> cells_;
};

// The bounding rectangles of the curve's segments, a few samples at a time, a pixel wider.
void addSegmentParts(TouchedCells& cells, const calc::CurvePointTable& points) {
  for (std::size_t first = 0; first + 1 < calc::kCurveSampleCount; first += kSamplesPerPart) {
    const std::size_t end = std::min(first + kSamplesPerPart + 1, calc::kCurveSampleCount);
    int left = points[first].X;
    int right = left;
    int top = points[first].Y;
    int bottom = top;
    for (std::size_t i = first + 1; i < end; ++i) {
      left = std::min(left, points[i].X);
      right = std::max(right, points[i].X);
      top = std::min(top, points[i].Y);
      bottom = std::max(bottom, points[i].Y);
    }
    cells.add(QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1));
  }
}

}  // namespace

void KeptCurves::keep(std::int32_t temperature) {
  if (set_.keep(temperature)) {
    changedSet();
  }
}

void KeptCurves::clear() {
  if (set_.clear()) {
    changedSet();
  }
}

void KeptCurves::replace(const std::vector<std::int32_t>& temperatures) {
  set_.clear();
  for (const std::int32_t temperature : temperatures) {
    set_.keep(temperature);
  }
  changedSet();
}

void KeptCurves::changedSet() {
  curves_.clear();
  for (const calc::KeptCurveSet::Curve& curve : set_.curves()) {
    curves_.push_back({curve.temperature, QColor(QRgb{curve.colour})});
  }
  emit changed();
}

std::vector<PlacedCurve> placeKeptCurves(const KeptCurves& kept,
                                         const calc::CurvePlacement& placement) {
  std::vector<PlacedCurve> placed;
  for (calc::PlacedKeptCurve& curve : calc::PlaceKeptCurves(kept.set(), placement)) {
    placed.push_back({curve.temperature, QColor(QRgb{curve.colour}), curve.dash, curve.points});
  }
  return placed;
}

std::vector<KeptCurveLabel> placeLabels(const std::vector<PlacedCurve>& curves,
                                        const QSize& picture, const QFont& font,
                                        const std::vector<KeptCurveLabel>& known, qreal scale) {
  const QFont labels = labelFont(font, scale);
  const QFontMetrics metrics(labels);
  std::vector<KeptCurveLabel> placed;
  placed.reserve(curves.size());
  for (const PlacedCurve& curve : curves) {
    placed.push_back(placeLabel(curve, picture, labels, metrics, known));
  }
  stack(placed, picture.height());
  return placed;
}

void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const std::vector<KeptCurveLabel>& labels, const QRect& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    drawSegmentsWithin(painter, curves[i], area);
    painter.setPen(curves[i].colour);
    painter.setFont(labels[i].font);
    painter.drawStaticText(labels[i].box.topLeft(), labels[i].text);
  }
  painter.restore();
}

void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const QSize& picture, const QRect& area) {
  paintKeptCurves(painter, curves, placeLabels(curves, picture, painter.font()), area);
}

QRegion regionOfKeptCurves(const std::vector<PlacedCurve>& curves,
                           const std::vector<KeptCurveLabel>& labels, const QSize& picture) {
  TouchedCells cells(picture);
  for (const PlacedCurve& curve : curves) {
    addSegmentParts(cells, curve.points);
  }
  for (const KeptCurveLabel& label : labels) {
    cells.add(label.box.adjusted(-2, -2, 2, 2));
  }
  return cells.region();
}

QImage withKeptCurves(const QImage& picture, const std::vector<PlacedCurve>& curves) {
  QImage seen = picture.convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&seen);
    painter.setFont(defaultWindowFont());  // the labels' font, as the window shows them
    paintKeptCurves(painter, curves, seen.size(), seen.rect());
  }
  return seen.convertToFormat(QImage::Format_RGB888);
}

KeptCurvesOverlay::KeptCurvesOverlay(QWidget* picture) : QWidget(picture) {
  setObjectName(QStringLiteral("KeptCurvesOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(picture->rect());
  hide();
}

QRegion KeptCurvesOverlay::refresh(const KeptCurves& kept, const calc::CurvePlacement& placement) {
  const QRegion before = drawn_;
  placed_ = placeKeptCurves(kept, placement);
  setGeometry(parentWidget()->rect());
  setVisible(!placed_.empty());
  const bool sameFont = font() == labelsFont_ && labelScale_ == labelsScale_;
  labels_ = placeLabels(placed_, size(), font(), sameFont ? labels_ : std::vector<KeptCurveLabel>{},
                        labelScale_);
  labelsFont_ = font();
  labelsScale_ = labelScale_;
  drawn_ = regionOfKeptCurves(placed_, labels_, size());
  return before + drawn_;
}

void KeptCurvesOverlay::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintKeptCurves(painter, placed_, labels_, event->rect());
}

}  // namespace ui
