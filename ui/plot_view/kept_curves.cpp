// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/kept_curves.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "plot/line.h"
#include "ui/controls.h"
#include "ui/layout_fonts.h"

namespace ui {

namespace {

constexpr int kLabelPixelSize = 12;  // [px] height of a temperature label's font
constexpr int kLabelGap = 4;         // [px] between a curve's maximum and its label
constexpr int kLabelMargin = 2;      // [px] a label's picture reaches beyond its box

QImage transparentLayer(const QSize& size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

// The part of the picture a label's image covers.
QRect imageRect(const KeptCurveLabel& label) {
  return QRect(label.box.topLeft() + label.imageOffset, label.image.size());
}

// Puts the part within `area` of each label's picture over `rows` (32 bits a pixel,
// premultiplied, the area's top left at its top left): source over, channel by channel.
void blendLabels(const std::vector<KeptCurveLabel>& labels, const QRect& area, QImage& rows) {
  for (const KeptCurveLabel& label : labels) {
    const QRect placed = imageRect(label);
    if (placed.right() < area.left() || placed.left() > area.right() ||
        placed.bottom() < area.top() || placed.top() > area.bottom()) {
      continue;  // the usual case: most parts of a repaint hold no label
    }
    uchar* const bits = rows.bits();
    const qsizetype stride = rows.bytesPerLine();
    const QRect part = placed & area;
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const auto* from = reinterpret_cast<const QRgb*>(label.image.constScanLine(y - placed.top()));
      auto* to = reinterpret_cast<QRgb*>(bits + (y - area.top()) * stride);
      for (int x = part.left(); x <= part.right(); ++x) {
        const QRgb source = from[x - placed.left()];
        QRgb& target = to[x - area.left()];
        if (source == 0) {
          continue;
        }
        if (qAlpha(source) == 255) {
          target = source;
          continue;
        }
        const uint keep = 255 - qAlpha(source);
        // (target · keep) / 255 rounded, exactly, without a division
        const auto channel = [&](int shift) {
          const uint kept = (target >> shift & 0xff) * keep + 128;
          return ((source >> shift & 0xff) + ((kept + (kept >> 8)) >> 8)) << shift;
        };
        target = channel(24) | channel(16) | channel(8) | channel(0);
      }
    }
  }
}

// Draws the label's text in its colour over transparent pixels, with a margin around its box
// for the smoothed edges of its glyphs, and keeps the part that holds any of them.
void drawLabel(KeptCurveLabel& label, const QFontMetrics& metrics) {
  QImage image(label.box.width() + 2 * kLabelMargin, label.box.height() + 2 * kLabelMargin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setFont(label.font);
    painter.setPen(label.colour);
    painter.drawText(kLabelMargin, kLabelMargin + metrics.ascent(), label.text);
  }
  QRect inked;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] != 0) {
        inked |= QRect(x, y, 1, 1);
      }
    }
  }
  label.image = image.copy(inked);
  label.imageOffset = inked.topLeft() - QPoint(kLabelMargin, kLabelMargin);
}

// Where the labels are painted: the parts of the picture their images cover.
std::vector<QRect> labelBoxes(const std::vector<KeptCurveLabel>& labels) {
  std::vector<QRect> boxes;
  for (const KeptCurveLabel& label : labels) {
    boxes.push_back(imageRect(label));
  }
  return boxes;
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
// A label's text is measured and drawn once and reused while its curve stays kept: `known`
// labels are in `font`, and `metrics` is asked for only to measure a new one.
KeptCurveLabel placeLabel(const PlacedCurve& curve, const QSize& picture, const QFont& font,
                          const std::function<const QFontMetrics&()>& metrics,
                          const std::vector<KeptCurveLabel>& known) {
  const QString text = labelText(curve);
  const auto same =
      std::find_if(known.begin(), known.end(), [&text, &curve](const KeptCurveLabel& k) {
        return k.text == text && k.colour == curve.colour;
      });
  KeptCurveLabel label;
  label.font = font;
  label.text = text;
  label.colour = curve.colour;
  int width = 0;
  int ascent = 0;
  int height = 0;
  if (same != known.end()) {
    label.image = same->image;
    label.imageOffset = same->imageOffset;
    width = same->box.width();
    ascent = same->origin.y() - same->box.top();
    height = same->box.height();
  } else {
    width = metrics().horizontalAdvance(text);
    ascent = metrics().ascent();
    height = metrics().height();
  }
  const calc::TPoint top = calc::LabelAnchor(curve.points, picture.width());
  label.origin = {std::clamp(top.X + kLabelGap, 0, picture.width() - width),
                  std::clamp(top.Y - kLabelGap, ascent, picture.height() - (height - ascent))};
  label.box = QRect(label.origin.x(), label.origin.y() - ascent, width, height);
  if (same == known.end()) {
    drawLabel(label, metrics());
  }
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

}  // namespace

LinePixelGrid::LinePixelGrid(const std::vector<PlacedCurve>& curves, const QSize& picture,
                             const QRect& area)
    : columns_(columnsOf(picture)) {
  const QRect within = area & QRect(QPoint(0, 0), picture);
  std::vector<calc::TPoint> traced;  // the curves' pixels, one curve after the other
  std::vector<std::size_t> ends;     // where each curve's pixels end in `traced`
  // About as many as a curve across the area and once up and down it has, for each.
  traced.reserve(curves.size() * static_cast<std::size_t>(within.width() + 2 * within.height()));
  for (const PlacedCurve& curve : curves) {
    plot::tracePolyline(std::span(curve.points.data(), calc::kCurveSampleCount),
                        {within.left(), within.top(), within.width(), within.height()},
                        {curve.dash.on, curve.dash.off}, traced);
    ends.push_back(traced.size());
  }
  if (traced.empty()) {
    return;
  }
  // A counting sort by cell, which keeps the order of the pixels within each cell. A line's
  // pixels come a run at a time from one cell, so each run is counted and measured before its
  // cell is written, and placed from a position held meanwhile.
  const auto cells = static_cast<std::size_t>(columns_ * bandsOf(picture));
  starts_.assign(cells + 1, 0);
  extents_.assign(cells, Extent{});
  std::size_t cell = cellOf(traced.front().X, traced.front().Y);
  Extent run;
  std::uint32_t count = 0;
  for (const calc::TPoint point : traced) {
    const std::size_t in = cellOf(point.X, point.Y);
    if (in != cell) {
      starts_[cell + 1] += count;
      extents_[cell].add(run);
      cell = in;
      run = Extent{};
      count = 0;
    }
    run.add(point.X, point.Y, point.X, point.Y);
    ++count;
  }
  starts_[cell + 1] += count;
  extents_[cell].add(run);
  for (std::size_t c = 1; c < starts_.size(); ++c) {
    starts_[c] += starts_[c - 1];
  }
  pixels_.resize(traced.size());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  cell = cellOf(traced.front().X, traced.front().Y);
  std::uint32_t at = next[cell];
  std::size_t begin = 0;
  for (std::size_t curve = 0; curve < curves.size(); ++curve) {
    const QRgb colour = curves[curve].colour.rgb();
    for (std::size_t i = begin; i < ends[curve]; ++i) {
      const std::size_t in = cellOf(traced[i].X, traced[i].Y);
      if (in != cell) {
        next[cell] = at;
        cell = in;
        at = next[cell];
      }
      pixels_[at++] = {traced[i].X, traced[i].Y, colour};
    }
    begin = ends[curve];
  }
}

std::size_t LinePixelGrid::cellOf(int x, int y) const {
  return static_cast<std::size_t>((y / kCellHeight) * columns_ + x / kCellWidth);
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
        if (pixel.x >= area.left() && pixel.x <= area.right() && pixel.y >= area.top() &&
            pixel.y <= area.bottom()) {
          reinterpret_cast<QRgb*>(bits + (pixel.y - area.top()) * stride)[pixel.x - area.left()] =
              pixel.colour;
        }
      }
    }
  }
}

QRegion LinePixelGrid::changedRegion(const LinePixelGrid& before, const LinePixelGrid& after,
                                     const std::vector<QRect>& boxes, const QSize& picture) {
  const QRect whole(QPoint(0, 0), picture);
  const int columns = columnsOf(picture);
  const int bands = bandsOf(picture);
  const auto laidOut = [columns](const LinePixelGrid& grid) {
    return grid.extents_.empty() || grid.columns_ == columns;
  };
  if (!laidOut(before) || !laidOut(after)) {
    return whole;  // laid out for another picture: everything may have moved
  }
  std::vector<Extent> cells(static_cast<std::size_t>(columns * bands));
  for (const LinePixelGrid* grid : {&before, &after}) {
    for (std::size_t cell = 0; cell < grid->extents_.size(); ++cell) {
      cells[cell].add(grid->extents_[cell]);
    }
  }
  for (const QRect& box : boxes) {
    const QRect inside = box & whole;
    if (inside.isEmpty()) {
      continue;
    }
    for (int band = inside.top() / kCellHeight; band <= inside.bottom() / kCellHeight; ++band) {
      for (int column = inside.left() / kCellWidth; column <= inside.right() / kCellWidth;
           ++column) {
        const QRect part =
            inside & QRect(column * kCellWidth, band * kCellHeight, kCellWidth, kCellHeight);
        cells[static_cast<std::size_t>(band * columns + column)].add(part.left(), part.top(),
                                                                     part.right(), part.bottom());
      }
    }
  }
  // In each band, a rectangle for each run of cells with something in them, as narrow as what
  // they hold and as high as all the band holds: a region's own banded form.
  std::vector<QRect> runs;
  for (int band = 0; band < bands; ++band) {
    const auto row = cells.begin() + band * columns;
    Extent inBand;
    for (int column = 0; column < columns; ++column) {
      inBand.add(row[column]);
    }
    if (inBand.empty()) {
      continue;
    }
    for (int column = 0; column < columns;) {
      if (row[column].empty()) {
        ++column;
        continue;
      }
      Extent run;
      for (; column < columns && !row[column].empty(); ++column) {
        run.add(row[column]);
      }
      runs.push_back(QRect(QPoint(run.left, inBand.top), QPoint(run.right, inBand.bottom)));
    }
  }
  QRegion region;
  region.setRects(runs.data(), static_cast<int>(runs.size()));
  return region;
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
  const QFont labels = known.empty() ? labelFont(font, scale) : known.front().font;
  std::optional<QFontMetrics> measured;
  const auto metrics = [&measured, &labels]() -> const QFontMetrics& {
    if (!measured) {
      measured.emplace(labels);
    }
    return *measured;
  };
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
  QImage layer = transparentLayer(picture);
  LinePixelGrid(curves, picture, layer.rect()).put(layer.rect(), layer);
  blendLabels(placeLabels(curves, picture, painter.font()), layer.rect(), layer);
  painter.drawImage(area.topLeft(), layer, area);
}

QImage withKeptCurves(const QImage& picture, const std::vector<PlacedCurve>& curves) {
  QImage seen = picture.convertToFormat(QImage::Format_RGB32);
  LinePixelGrid(curves, seen.size(), seen.rect()).put(seen.rect(), seen);
  // The labels in the window's font, as the window shows them.
  blendLabels(placeLabels(curves, seen.size(), defaultWindowFont()), seen.rect(), seen);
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
  placed_ = placeKeptCurves(kept, placement);
  setGeometry(picture_->rect());
  setAttribute(Qt::WA_OpaquePaintEvent,
               picture_->composed() && picture_->testAttribute(Qt::WA_OpaquePaintEvent));
  setVisible(!placed_.empty());
  std::vector<QRect> boxes = labelBoxes(labels_);
  const bool sameFont = font() == labelsFont_ && labelScale_ == labelsScale_;
  labels_ = placeLabels(placed_, size(), font(), sameFont ? labels_ : std::vector<KeptCurveLabel>{},
                        labelScale_);
  labelsFont_ = font();
  labelsScale_ = labelScale_;
  const std::vector<QRect> now = labelBoxes(labels_);
  boxes.insert(boxes.end(), now.begin(), now.end());
  const LinePixelGrid before = std::move(lines_);
  traceLines(visibleRegion().boundingRect());
  return LinePixelGrid::changedRegion(before, lines_, boxes, size());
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
  picture_->paintComposedWith(painter, event->region(), [this](const QRect& area, QImage& rows) {
    lines_.put(area, rows);
    blendLabels(labels_, area, rows);
  });
}

}  // namespace ui
