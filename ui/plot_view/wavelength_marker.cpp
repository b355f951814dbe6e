// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/wavelength_marker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "calc/band.h"
#include "calc/calculator.h"
#include "calc/curve_cursor.h"
#include "calc/plot_geometry.h"

namespace ui {

namespace {

// A slider that paints itself as a vertical line and moves its whole widget to the column of its
// value. Keys and mouse both end in setValue; sliderChange then calls place, so a value set from
// elsewhere moves the line too. Page Up, Page Down and Escape only emit signals, because the
// landmarks and the earlier focus are the owner's business. Tab walks the ring linked by
// setNeighbours.
constexpr int kGrip = 9;  // [px] the marker's width, its line in the middle
constexpr int kStepNm = 1;
constexpr int kShiftStepNm = 10;
constexpr int kControlStepNm = 100;

int stepOf(Qt::KeyboardModifiers modifiers) {
  // Ctrl is tested first, so Ctrl+Shift steps by 100 nm.
  if (modifiers & Qt::ControlModifier) {
    return kControlStepNm;
  }
  return (modifiers & Qt::ShiftModifier) ? kShiftStepNm : kStepNm;
}

}  // namespace

WavelengthMarker::WavelengthMarker(QWidget* picture, QColor colour, bool draggable,
                                   int wavelengthNm)
    : QSlider(Qt::Horizontal, picture), colour_(colour), draggable_(draggable) {
  setRange(calc::kBandShortestNm, calc::kBandLongestNm);
  setSingleStep(kStepNm);
  setPageStep(kControlStepNm);
  setValue(wavelengthNm);
  setFocusPolicy(Qt::ClickFocus);
  // A marker that can't be dragged lets the mouse through to the picture.
  setAttribute(Qt::WA_TransparentForMouseEvents, !draggable);
  setCursor(Qt::SizeHorCursor);
  hide();
  place();
}

void WavelengthMarker::setNeighbours(WavelengthMarker* next, WavelengthMarker* previous) {
  next_ = next;
  previous_ = previous;
}

// The marker's line over the whole height of the picture, three pixels wide while it has the
// focus.
void WavelengthMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Both widths are odd like kGrip, so the line stays centred: it starts at (9 - 1) / 2 = 4 or (9
  // - 3) / 2 = 3, with pixel 4 in the middle.
  const int width = hasFocus() ? 3 : 1;
  painter.fillRect(QRect((kGrip - width) / 2, 0, width, height()), colour_);
}

void WavelengthMarker::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int step = stepOf(event->modifiers());
      setValue(calc::CursorMovedNm(value(), event->key() == Qt::Key_Left ? -step : step));
      break;
    }
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      emit nextLandmarkWanted(event->key() == Qt::Key_PageDown);
      break;
    case Qt::Key_Escape:
      emit left();
      break;
    default:
      // Leaves other keys to the parent widget.
      event->ignore();
      return;
  }
  event->accept();
}

// Escape and the arrows belong to the marker while it has the focus, not to the window's
// shortcuts.
bool WavelengthMarker::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Accepting the override makes Qt deliver the key to keyPressEvent; keep this list in step
    // with the cases there.
    if (key == Qt::Key_Escape || key == Qt::Key_Left || key == Qt::Key_Right ||
        key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown) {
      event->accept();
      return true;
    }
  }
  // The line's width depends on the focus, so it is repainted here.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    update();
  }
  return QSlider::event(event);
}

void WavelengthMarker::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  setSliderDown(true);
  follow(event->position());
}

void WavelengthMarker::mouseMoveEvent(QMouseEvent* event) {
  if (isSliderDown()) {
    follow(event->position());
  }
}

void WavelengthMarker::mouseReleaseEvent(QMouseEvent*) { setSliderDown(false); }

// The wavelength of the picture column under the pointer, within the range.
void WavelengthMarker::follow(const QPointF& onMarker) {
  // The marker moves during a drag, so the position is taken in the picture's coordinates. The
  // pointer may also leave the picture, hence the clamp.
  const int column = std::clamp(mapToParent(onMarker.toPoint()).x(), 0, calc::kPlotWidth - 1);
  setValue(static_cast<int>(calc::WavelengthNmAtColumn(column)));
}

void WavelengthMarker::sliderChange(SliderChange change) {
  QSlider::sliderChange(change);
  if (change == SliderValueChange) {
    place();
  }
}

bool WavelengthMarker::focusNextPrevChild(bool next) {
  WavelengthMarker* to = next ? next_ : previous_;
  // Skips hidden markers and stops on coming back to this one.
  while (to != nullptr && to != this && !to->isVisible()) {
    to = next ? to->next_ : to->previous_;
  }
  if (to == nullptr || to == this) {
    // True even with no other marker shown, so that Tab doesn't carry the focus out of the ring.
    return true;
  }
  to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void WavelengthMarker::place() {
  // Puts the line's middle pixel on the column: for column 300 the widget covers 296 to 304.
  setGeometry(calc::ColumnAtWavelengthNm(value()) - kGrip / 2, 0, kGrip, parentWidget()->height());
}

}  // namespace ui
