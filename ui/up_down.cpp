// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/up_down.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace ui {

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(&repeat_, &QTimer::timeout, this, &UpDown::repeatStep);
}

void UpDown::setRange(std::int16_t min, std::int16_t max) {
  min_ = min;
  max_ = std::max(min, max);
  setPosition(position_);
}

void UpDown::setIncrement(int increment) { increment_ = increment; }

void UpDown::setPosition(int position) {
  position_ = static_cast<std::int16_t>(std::clamp(position, int{min_}, int{max_}));
  update();
}

bool UpDown::canStep(Button button) const {
  return button == Button::Next ? position_ < max_ : position_ > min_;
}

bool UpDown::step(Button button) {
  if (!canStep(button)) {
    return false;
  }
  const int delta = button == Button::Next ? increment_ : -increment_;
  const int previous = position_;
  setPosition(previous + delta);
  if (position_ == previous) {
    return false;
  }
  emit clicked(button);
  return true;
}

QRect UpDown::arrowRect(Button button) const {
  const int upperHeight = height() / 2;
  return button == Button::Next ? QRect(0, 0, width(), upperHeight)
                                : QRect(0, upperHeight, width(), height() - upperHeight);
}

UpDown::Button UpDown::arrowAt(const QPoint& point) const {
  return arrowRect(Button::Next).contains(point) ? Button::Next : Button::Prev;
}

QSize UpDown::sizeHint() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return QSize(extent, 2 * extent);
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || held_) {
    return;
  }
  held_ = arrowAt(event->position().toPoint());
  heldUnderCursor_ = true;
  repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
  update();
  step(*held_);
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
  if (!held_) {
    return;
  }
  const bool underCursor = arrowRect(*held_).contains(event->position().toPoint());
  if (underCursor != heldUnderCursor_) {
    heldUnderCursor_ = underCursor;
    update();
  }
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    release();
  }
}

void UpDown::hideEvent(QHideEvent*) { release(); }

void UpDown::release() {
  repeat_.stop();
  held_.reset();
  update();
}

void UpDown::repeatStep() {
  repeat_.setInterval(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
  if (held_ && heldUnderCursor_) {
    step(*held_);
  }
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintArrow(painter, Button::Next);
  paintArrow(painter, Button::Prev);
}

void UpDown::paintArrow(QPainter& painter, Button button) {
  QStyleOptionButton panel;
  panel.initFrom(this);
  panel.rect = arrowRect(button);
  const bool sunken = held_ == button && heldUnderCursor_;
  panel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &painter, this);

  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = panel.rect;
  if (!canStep(button)) {
    arrow.state &= ~QStyle::State_Enabled;
    arrow.palette.setCurrentColorGroup(QPalette::Disabled);
  }
  if (sunken) {
    arrow.state |= QStyle::State_Sunken;
  }
  const auto primitive =
      button == Button::Next ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown;
  style()->drawPrimitive(primitive, &arrow, &painter, this);
}

}  // namespace ui
