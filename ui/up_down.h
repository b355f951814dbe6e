// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A spin control without a field of its own: an up arrow in the upper half and a down
// arrow in the lower half that move an integer position between a minimum and a maximum.
//
// Contract:
// - A press on an arrow moves the position by exactly `Increment` (up: +, down: −) and,
//   while the arrow is held, repeats that step; the step never grows. A step that would
//   pass `Min` or `Max` stops at the bound; there is no wrap-around.
// - After each step of the user's that changed the position, `clicked` is emitted once,
//   with the new position already in place. A press that cannot change the position emits
//   nothing, and neither does setting the position from the program.
// - Positions are signed 16-bit values.
// - The control takes no keyboard focus from the Tab key or from a click. A field that shows
//   its position can pass it the keys instead (takeKeysFrom): Up and Down step as the arrows
//   do, Page Up and Page Down by the page step. The mouse wheel over the control or over that
//   field steps as the arrows do, one step per wheel notch.
// - To assistive technology the control is a spin button: its value is the position, with
//   the range, the increment as the smallest step, and increase/decrease actions that step
//   exactly as the arrows do.

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <optional>

namespace ui {

class UpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Min READ min)
  Q_PROPERTY(int Max READ max)
  Q_PROPERTY(int Increment READ increment WRITE setIncrement)
  Q_PROPERTY(int Position READ position WRITE setPosition)

 public:
  // Next is the up arrow, Prev the down arrow.
  enum class Button { Next, Prev };
  Q_ENUM(Button)

  explicit UpDown(QWidget* parent);

  std::int16_t min() const { return min_; }
  std::int16_t max() const { return max_; }
  // Sets both bounds (min ≤ max) and pulls the position inside them, without a notification.
  void setRange(std::int16_t min, std::int16_t max);

  int increment() const { return increment_; }
  void setIncrement(int increment);

  // The step of Page Up and Page Down in a field that passes its keys to this control.
  int pageStep() const { return pageStep_; }
  void setPageStep(int pageStep);

  std::int16_t position() const { return position_; }
  // Moves the position, limited to Min..Max, without a notification.
  void setPosition(int position);

  // One step of the user's with the given arrow; the mouse path runs through here too.
  // Returns whether the position changed (and `clicked` was emitted).
  bool step(Button button);

  // Lets `field` pass its step keys and its wheel turns to this control.
  void takeKeysFrom(QWidget* field);

  // The area of each arrow: the upper half for Next, the lower half for Prev.
  QRect arrowRect(Button button) const;
  QSize sizeHint() const override;

 signals:
  void clicked(ui::UpDown::Button button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Button arrowAt(const QPoint& point) const;
  bool canStep(Button button) const;
  bool stepBy(Button button, int amount);
  bool stepByKey(const QKeyEvent& key);
  void stepByWheel(QWheelEvent* event);
  void repeatStep();
  void release();
  void paintArrow(QPainter& painter, Button button);

  std::int16_t min_ = 0;
  std::int16_t max_ = 100;
  std::int16_t position_ = 0;
  int increment_ = 1;
  int pageStep_ = 10;
  int wheelRemainder_ = 0;        // [1/8°] turned but not yet a whole notch
  std::optional<Button> held_;    // the arrow the mouse pressed, until released
  bool heldUnderCursor_ = false;  // the held arrow repeats only while the cursor is on it
  QTimer repeat_;
};

}  // namespace ui
