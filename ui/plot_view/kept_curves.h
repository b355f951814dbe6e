// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Curves kept for comparison: up to three temperatures, each drawn over the plot picture as
// a thin line in a colour of its own and labelled with its temperature near its maximum.
// They are drawn in the current curve's scale, so that their heights stay true beside it,
// and never into the plot picture itself: on screen by an overlay over Image1, in a saved
// or copied picture on a copy.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "calc/calculator.h"
#include "calc/curve_points.h"
#include "calc/extended.h"
#include "calc/kept_curves.h"

class QPainter;

namespace ui {

class Image;

// The kept curves' one source: the overlay, the saved values and the picture read them here.
// The set itself is the calculator's (calc/kept_curves.h); this model tells when it changes.
class KeptCurves : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t kCapacity = calc::KeptCurveSet::kCapacity;
  static constexpr std::array<QRgb, kCapacity> kColours = calc::KeptCurveSet::kColours;

  struct Curve {
    std::int32_t temperature;  // [K]
    QColor colour;
  };

  // Keeps the curve of `temperature`. With three kept, the oldest is replaced and its
  // colour passes to the new one. A temperature already kept changes nothing.
  void keep(std::int32_t temperature);
  void clear();
  // Keeps exactly the curves of `temperatures`, oldest first, in place of any kept before.
  void replace(const std::vector<std::int32_t>& temperatures);
  bool contains(std::int32_t temperature) const { return set_.contains(temperature); }
  bool empty() const { return set_.empty(); }
  // Oldest first.
  const std::vector<Curve>& curves() const { return curves_; }
  const calc::KeptCurveSet& set() const { return set_; }

 signals:
  // Curves have been kept or cleared.
  void changed();

 private:
  void changedSet();

  calc::KeptCurveSet set_;
  std::vector<Curve> curves_;  // set_'s temperatures and colours
};

// A kept curve placed in the plot picture.
struct PlacedCurve {
  std::int32_t temperature;  // [K]
  QColor colour;
  calc::KeptCurveSet::Dash dash;
  calc::CurvePointTable points;  // entries 1..2500, in picture pixels
};

// The kept curves, oldest first, placed as the current curve is.
std::vector<PlacedCurve> placeKeptCurves(const KeptCurves& kept,
                                         const calc::CurvePlacement& placement);

// Where a kept curve's temperature is written: the start of its baseline, the box it fills
// (its top the baseline less the font's ascent), and the text, drawn in the label font and the
// curve's colour over transparent pixels: the image holds the part that has any of its glyphs,
// which may reach a little beyond the box.
struct KeptCurveLabel {
  QPoint origin;
  QRect box;
  QString text;
  QColor colour;
  QImage image;
  QPoint imageOffset;  // of the image's top left from the box's
  QFont font;          // the label font the text is drawn in
};

// The labels of placed curves in a plot picture of size `picture`, in the label font made
// from `font` (`scale` times its usual size), each near its curve's maximum and inside the
// picture, stacked where they would overlap. The pictures of `known` labels, which must be in
// that label font, are reused.
std::vector<KeptCurveLabel> placeLabels(const std::vector<PlacedCurve>& curves,
                                        const QSize& picture, const QFont& font,
                                        const std::vector<KeptCurveLabel>& known = {},
                                        qreal scale = 1);

// Draws placed curves onto a painter over a plot picture of size `picture`: one-pixel lines
// without smoothing (plot::tracePolyline's), each in its dash pattern, in picture pixels, the
// lines' part within `area`; then their labels, placed in the painter's font, over all lines.
void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const QSize& picture, const QRect& area);

// `picture` with the placed curves drawn over it, their labels in the window's font, in 24-bit
// RGB.
QImage withKeptCurves(const QImage& picture, const std::vector<PlacedCurve>& curves);

// The pixels of placed curves' lines in a picture, each in its curve's colour and dash pattern
// (plot::tracePolyline's one-pixel lines), kept by the cell of a grid they lie in, so that those
// within a part of the picture are found without passing over the rest.
class LinePixelGrid {
 public:
  LinePixelGrid() = default;
  // The pixels within `area` of a picture of size `picture`.
  LinePixelGrid(const std::vector<PlacedCurve>& curves, const QSize& picture, const QRect& area);

  // Sets the pixels within `area` of the picture in `rows` (32 bits a pixel, opaque, the
  // area's top left at its top left), the later curves' over the earlier.
  void put(const QRect& area, QImage& rows) const;

  // A part of a picture of size `picture` that holds the pixels of both grids' lines (`before`
  // may be empty) and the `boxes`: narrow rectangles, a few in each band of rows.
  static QRegion changedRegion(const LinePixelGrid& before, const LinePixelGrid& after,
                               const std::vector<QRect>& boxes, const QSize& picture);

 private:
  struct Pixel {
    std::int32_t x;
    std::int32_t y;
    QRgb colour;
  };
  // The smallest rectangle holding the pixels added to it.
  struct Extent {
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();

    bool empty() const { return left > right; }
    void add(int fromX, int fromY, int toX, int toY) {
      left = std::min(left, fromX);
      top = std::min(top, fromY);
      right = std::max(right, toX);
      bottom = std::max(bottom, toY);
    }
    void add(const Extent& other) { add(other.left, other.top, other.right, other.bottom); }
  };
  static constexpr int kCellWidth = 64;   // [px]
  static constexpr int kCellHeight = 16;  // [px]

  // The grid's columns and bands of cells over a picture of size `picture`.
  static int columnsOf(const QSize& picture) {
    return (picture.width() + kCellWidth - 1) / kCellWidth;
  }
  static int bandsOf(const QSize& picture) {
    return (picture.height() + kCellHeight - 1) / kCellHeight;
  }
  // The cell that pixel (x, y) of the picture lies in.
  std::size_t cellOf(int x, int y) const;

  int columns_ = 0;
  // With pixels only: cell c's pixels are pixels_[starts_[c]] up to starts_[c + 1], and
  // extents_[c] holds them.
  std::vector<std::uint32_t> starts_;
  std::vector<Extent> extents_;
  std::vector<Pixel> pixels_;
};

// A layer over the plot picture that shows the kept curves. It takes no mouse input and shows
// only while curves are kept. It paints the composed plot picture with the curves in it, in
// place of the picture's own repaint, and is opaque where that picture covers it.
class KeptCurvesOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit KeptCurvesOverlay(Image* picture);

  // Places the kept curves as the current curve is placed, after they or the current curve changed,
  // and shows the layer while curves are kept. Returns where the curves were and where they are
  // now: the part of the picture, with the layer over it, that the caller has repainted.
  QRegion refresh(const KeptCurves& kept, const calc::CurvePlacement& placement);
  const std::vector<PlacedCurve>& placed() const { return placed_; }
  // Labels larger than usual, by `scale` (the projector view's); takes effect at the next refresh.
  void setLabelScale(qreal scale) { labelScale_ = scale; }
  const std::vector<KeptCurveLabel>& labels() const { return labels_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void traceLines(const QRect& area);

  Image* picture_;
  std::vector<PlacedCurve> placed_;
  LinePixelGrid lines_;  // placed_'s, within traced_
  QRect traced_;
  std::vector<KeptCurveLabel> labels_;  // in labelsFont_
  QFont labelsFont_;                    // this layer's font when labels_ were laid out
  qreal labelScale_ = 1;
  qreal labelsScale_ = 1;  // labelScale_ when labels_ were laid out
};

}  // namespace ui
