// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A wavelength marked on the plot: a vertical line over the plot picture at the column that
// shows it, in whole nanometres from 10 nm to 5000 nm. While it has the focus, Left and Right
// move it by 1 nm (10 nm with Shift, 100 nm with Ctrl), Home and End to the ends, and Page Up
// and Page Down ask for the next landmark; a draggable marker also follows the mouse.
// Assistive technology finds it as a slider with its wavelength as the value. It is reached by
// its own shortcuts, never by Tab from the window's controls.

#include <QColor>
#include <QSlider>

namespace ui {

class WavelengthMarker : public QSlider {
  Q_OBJECT
 public:
  // A hidden marker over `picture` at `wavelengthNm`, drawn in `colour`.
  WavelengthMarker(QWidget* picture, QColor colour, bool draggable, int wavelengthNm);

  // Tab and Shift+Tab go to the next shown marker after or before this one in a ring, which the
  // owner links here.
  void setNeighbours(WavelengthMarker* next, WavelengthMarker* previous);

 signals:
  // Page Up (towards shorter wavelengths, `longer` false) or Page Down.
  void nextLandmarkWanted(bool longer);
  // Escape: the focus goes back to where it was before.
  void left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void sliderChange(SliderChange change) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

 private:
  void place();
  void follow(const QPointF& onMarker);

  QColor colour_;
  bool draggable_;
  WavelengthMarker* next_ = nullptr;
  WavelengthMarker* previous_ = nullptr;
};

}  // namespace ui
