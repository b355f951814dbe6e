// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/kept_curves.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <span>
#include <utility>

#include "plot/line.h"
#include "ui/controls.h"
#include "ui/layout_fonts.h"

namespace ui {

namespace {

constexpr int kLabelPixelSize = 12;         // [px] height of a temperature label's font
constexpr int kLabelGap = 4;                // [px] between a curve's maximum and its label
constexpr std::size_t kSamplesPerPart = 8;  // of a curve, in one rectangle of its region

QImage transparentLayer(const QSize& size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

void paintLabels(QPainter& painter, const std::vector<PlacedCurve>& curves,
                 const std::vector<KeptCurveLabel>& labels) {
  for (std::size_t i = 0; i < curves.size(); ++i) {
    painter.setPen(curves[i].colour);
    painter.setFont(labels[i].font);
    painter.drawStaticText(labels[i].box.topLeft(), labels[i].text);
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

  // The cells that pixels from (left, top) to (right, bottom), both included, lie in.
  void add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const auto first = static_cast<int>(std::max<std::int64_t>(left, 0));
    const auto last = static_cast<int>(std::min<std::int64_t>(right, picture_.right()));
    const auto high = static_cast<int>(std::max<std::int64_t>(top, 0));
    const auto low = static_cast<int>(std::min<std::int64_t>(bottom, picture_.bottom()));
    if (first > last || high > low) {
      return;
    }
    for (int band = high / kCellHeight; band <= low / kCellHeight; ++band) {
      const auto row = cells_.begin() + band * columns_;
      std::fill(row + first / kCellWidth, row + last / kCellWidth + 1, std::uint8_t{1});
    }
  }
  void add(const QRect& area) { add(area.left(), area.top(), area.right(), area.bottom()); }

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
  std::vector<std::uint8_t> cells_;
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
    cells.add(std::int64_t{left} - 1, std::int64_t{top} - 1, std::int64_t{right} + 1,
              std::int64_t{bottom} + 1);
  }
}

}  // namespace

LinePixelGrid::LinePixelGrid(const std::vector<PlacedCurve>& curves, const QSize& picture,
                             const QRect& area)
    : columns_((picture.width() + kCellWidth - 1) / kCellWidth),
      starts_(static_cast<std::size_t>(columns_ * ((picture.height() + kCellHeight - 1) /
                                                    kCellHeight)) + 1) {
  const QRect within = area & QRect(QPoint(0, 0), picture);
  std::vector<Pixel> traced;
  std::vector<calc::TPoint> points;
  for (const PlacedCurve& curve : curves) {
    points.clear();
    plot::tracePolyline(std::span(curve.points.data(), calc::kCurveSampleCount),
                        {within.left(), within.top(), within.width(), within.height()},
                        {curve.dash.on, curve.dash.off}, points);
    const QRgb colour = curve.colour.rgb();
    for (const calc::TPoint point : points) {
      traced.push_back({point.X, point.Y, colour});
    }
  }
  // A counting sort by cell, which keeps the order of the pixels within each cell.
  for (const Pixel& pixel : traced) {
    ++starts_[cellOf(pixel) + 1];
  }
  for (std::size_t cell = 1; cell < starts_.size(); ++cell) {
    starts_[cell] += starts_[cell - 1];
  }
  pixels_.resize(traced.size());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (const Pixel& pixel : traced) {
    pixels_[next[cellOf(pixel)]++] = pixel;
  }
}

std::size_t LinePixelGrid::cellOf(const Pixel& pixel) const {
  return static_cast<std::size_t>((pixel.y / kCellHeight) * columns_ + pixel.x / kCellWidth);
}

void LinePixelGrid::put(const QRect& area, QImage& rows) const {
  if (pixels_.empty() || area.isEmpty()) {
    return;
  }
  uchar* const bits = rows.bits();
  const qsizetype stride = rows.bytesPerLine();
  for (int band = area.top() / kCellHeight; band <= area.bottom() / kCellHeight; ++band) {
    for (int column = area.left() / kCellWidth; column <= area.right() / kCellWidth; ++column) {
      const auto cell = static_cast<std::size_t>(band * columns_ + column);
      for (std::uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
        const Pixel& pixel = pixels_[i];
        if (area.contains(pixel.x, pixel.y)) {
          reinterpret_cast<QRgb*>(bits + (pixel.y - area.top()) * stride)[pixel.x - area.left()] =
              pixel.colour;
        }
      }
    }
  }
}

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
                     const QSize& picture, const QRect& area) {
  QImage lines = transparentLayer(picture);
  LinePixelGrid(curves, picture, lines.rect()).put(lines.rect(), lines);
  painter.drawImage(area.topLeft(), lines, area);
  paintLabels(painter, curves, placeLabels(curves, picture, painter.font()));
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
  LinePixelGrid(curves, seen.size(), seen.rect()).put(seen.rect(), seen);
  {
    QPainter painter(&seen);
    painter.setFont(defaultWindowFont());  // the labels' font, as the window shows them
    paintLabels(painter, curves, placeLabels(curves, seen.size(), painter.font()));
  }
  return seen.convertToFormat(QImage::Format_RGB888);
}

KeptCurvesOverlay::KeptCurvesOverlay(Image* picture) : QWidget(picture), picture_(picture) {
  setObjectName(QStringLiteral("KeptCurvesOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(picture->rect());
  hide();
}

QRegion KeptCurvesOverlay::refresh(const KeptCurves& kept, const calc::CurvePlacement& placement) {
  const QRegion before = drawn_;
  placed_ = placeKeptCurves(kept, placement);
  setGeometry(picture_->rect());
  setAttribute(Qt::WA_OpaquePaintEvent,
               picture_->composed() && picture_->testAttribute(Qt::WA_OpaquePaintEvent));
  setVisible(!placed_.empty());
  const bool sameFont = font() == labelsFont_ && labelScale_ == labelsScale_;
  labels_ = placeLabels(placed_, size(), font(), sameFont ? labels_ : std::vector<KeptCurveLabel>{},
                        labelScale_);
  labelsFont_ = font();
  labelsScale_ = labelScale_;
  drawn_ = regionOfKeptCurves(placed_, labels_, size());
  traceLines(visibleRegion().boundingRect());
  return before + drawn_;
}

// The lines are traced where the layer shows, and again when a repaint reaches beyond that.
void KeptCurvesOverlay::traceLines(const QRect& area) {
  traced_ = area;
  lines_ = LinePixelGrid(placed_, size(), area);
}

// Over a composed picture the layer paints the picture itself with the lines in it, so that
// the picture beneath is not painted first and no layer is blended over it.
void KeptCurvesOverlay::paintEvent(QPaintEvent* event) {
  if (!traced_.contains(event->rect())) {
    traceLines(event->rect() | visibleRegion().boundingRect());
  }
  QPainter painter(this);
  picture_->paintComposedWith(painter, event->region(),
                              [this](const QRect& area, QImage& rows) { lines_.put(area, rows); });
  paintLabels(painter, placed_, labels_);
}

}  // namespace ui
