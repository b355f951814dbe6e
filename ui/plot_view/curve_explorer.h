// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Exploring the curve by the keyboard and by ear, and measuring a band of it.
// - The cursor: reached by "Explore the curve", it moves along the curve (WavelengthMarker's
//   keys); the readout follows it, the plot scrolls to keep it in view, each position is
//   told to assistive technology with the landmarks it reaches, and a short tone of the
//   curve's height there sounds. Escape takes the focus back to where it was.
// - The band markers: two markers, dragged or moved by the keyboard (Tab goes from the cursor
//   to them and back), and a box with the power the curve radiates between them and its share
//   of the total power, by the visible share's rule.
// - "Play the curve": the sweep from 10 nm to 5008 nm as sound.

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "calc/band.h"
#include "calc/calculator.h"
#include "calc/curve_cursor.h"
#include "ui/plot_view/curve_player.h"
#include "ui/plot_view/plot_context.h"
#include "ui/plot_view/readout.h"
#include "ui/plot_view/wavelength_marker.h"

namespace ui {

// "500 nm, 8.43 × 10⁴ W per square metre per nanometre, 100 % of the maximum", with the
// landmarks reached added ("…; here: the maximum").
QString positionText(const calc::Readout& readout, std::string_view separator,
                     const std::vector<calc::LandmarkPlace>& reached = {});
// "the maximum", "the start of the visible band", …
QString landmarkName(calc::Landmark landmark);
// The band box's three lines: the band, its power in W/m², its share of the total power.
QString bandText(calc::Band band, const calc::BandValues& values);

class CurveExplorer : public QObject {
  Q_OBJECT
 public:
  CurveExplorer(const PlotContext& context, ReadoutBox* readout, CurvePlayer* player);

  // Shows the cursor (at the curve's maximum the first time, else where it was left) and gives
  // it the focus.
  void explore();
  // Shows or hides the band markers and their box.
  void showBand(bool shown);
  // The band between the markers while they show.
  std::optional<calc::Band> band() const;
  // The sweep as sound.
  void playCurve();
  // The current curve has changed: the band's values and the cursor's position are told anew.
  void curveChanged();
  // The band box's text `scale` times its usual size (the projector view's).
  void setTextScale(qreal scale);

  WavelengthMarker* cursor() const { return cursor_; }
  WavelengthMarker* bandStart() const { return bandStart_; }
  WavelengthMarker* bandEnd() const { return bandEnd_; }
  const ReadoutBox* bandBox() const { return bandBox_; }

 private:
  void cursorMoved(int wavelengthNm);
  void bandMoved();
  void jumpToLandmark(WavelengthMarker* marker, bool longer);
  void leave();
  void linkMarkers();
  void tell(WavelengthMarker* marker, const QString& text);
  void showReadoutAtCursor();
  calc::Readout readoutAt(int wavelengthNm) const;

  PlotContext context_;
  ReadoutBox* readout_;
  CurvePlayer* player_;
  WavelengthMarker* cursor_;
  WavelengthMarker* bandStart_;
  WavelengthMarker* bandEnd_;
  ReadoutBox* bandBox_;
  QPointer<QWidget> focusBefore_;  // where Escape takes the focus back to
  int cursorWas_;                  // [nm] where the cursor was before its last move
  bool explored_ = false;          // the cursor has been shown once
};

}  // namespace ui
