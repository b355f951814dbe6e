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
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/calculator.h"
#include "calc/curve_points.h"
#include "calc/extended.h"
#include "calc/kept_curves.h"

class QPainter;

namespace ui {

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
// (its top the baseline less the font's ascent), and the text, laid out in the label font.
struct KeptCurveLabel {
  QPoint origin;
  QRect box;
  QStaticText text;
  QFont font;  // the label font the text is laid out in
};

// The labels of placed curves in a plot picture of size `picture`, in the label font made
// from `font` (`scale` times its usual size), each near its curve's maximum and inside the
// picture, stacked where they would overlap. The texts of `known` labels, laid out in the same
// font, are reused.
std::vector<KeptCurveLabel> placeLabels(const std::vector<PlacedCurve>& curves,
                                        const QSize& picture, const QFont& font,
                                        const std::vector<KeptCurveLabel>& known = {},
                                        qreal scale = 1);

// Draws placed curves and their labels onto a painter over a plot picture: one-pixel lines
// without smoothing, each in its dash pattern, in picture pixels, the labels in their fonts. Only
// the segments that reach into `area` are drawn; the painter clips.
void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const std::vector<KeptCurveLabel>& labels, const QRect& area);
// The same with the labels placed for a picture of size `picture` in the painter's font.
void paintKeptCurves(QPainter& painter, const std::vector<PlacedCurve>& curves,
                     const QSize& picture, const QRect& area);

// A part of a picture of size `picture` that holds all paintKeptCurves paints for `curves`
// and `labels`: each run of a few samples' segments and each label, a pixel wider, widened to
// whole cells of 64 × 16 pixels.
QRegion regionOfKeptCurves(const std::vector<PlacedCurve>& curves,
                           const std::vector<KeptCurveLabel>& labels, const QSize& picture);

// `picture` with the placed curves drawn over it, their labels in the window's font, in 24-bit
// RGB.
QImage withKeptCurves(const QImage& picture, const std::vector<PlacedCurve>& curves);

// A transparent layer over the plot picture that shows the kept curves. It takes no mouse
// input and shows only while curves are kept.
class KeptCurvesOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit KeptCurvesOverlay(QWidget* picture);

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
  std::vector<PlacedCurve> placed_;
  std::vector<KeptCurveLabel> labels_;  // in labelsFont_
  QFont labelsFont_;                    // this layer's font when labels_ were laid out
  qreal labelScale_ = 1;
  qreal labelsScale_ = 1;  // labelScale_ when labels_ were laid out
  QRegion drawn_;          // where placed_ and labels_ are painted
};

}  // namespace ui
