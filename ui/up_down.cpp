// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/up_down.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// A pair of arrows that moves a 16-bit position within a range, by mouse, wheel, keys or assistive
// technology. Each of these inputs ends in stepBy, which clamps through setPosition and emits
// clicked only if the position moved; setPosition called directly emits no clicked. The control
// takes no focus, so its keys come from a field given to takeKeysFrom. While an arrow is held,
// `held_`, `heldUnderCursor_` and the `repeat_` timer carry the state from the press to release().
constexpr int kWheelNotch = 120;  // [1/8°] one notch of a standard mouse wheel

// The control as assistive technology sees it: a spin button whose value is the position.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit UpDownAccessible(UpDown* control) : QAccessibleWidget(control, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) {
      // The cast matters: with two base classes the value interface lies at another address than
      // `this`, and a void pointer cannot be adjusted later.
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) {
      return QString::number(control()->position());
    }
    return QAccessibleWidget::text(which);
  }

  QVariant currentValue() const override { return int{control()->position()}; }
  // The position moves only by steps, as it does for every other user: through the actions.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return int{control()->max()}; }
  QVariant minimumValue() const override { return int{control()->min()}; }
  QVariant minimumStepSize() const override { return control()->increment(); }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }

  void doAction(const QString& name) override {
    if (name == increaseAction()) {
      // Goes through step, so the bounds and the clicked signal apply as they do for a mouse
      // press.
      control()->step(UpDown::Button::Next);
    } else if (name == decreaseAction()) {
      control()->step(UpDown::Button::Prev);
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  UpDown* control() const { return static_cast<UpDown*>(widget()); }
};

QAccessibleInterface* upDownAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(UpDown::staticMetaObject.className())) {
    return new UpDownAccessible(static_cast<UpDown*>(object));
  }
  // Null tells Qt to go on looking for an interface elsewhere.
  return nullptr;
}

// Up and Down step by the increment, Page Up and Page Down by the page step.
std::optional<UpDown::Button> arrowOfKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      return UpDown::Button::Next;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      return UpDown::Button::Prev;
    default:
      return std::nullopt;
  }
}

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  // A function-local static, so the factory is installed once, with the first control, however
  // many follow.
  static const bool accessibleInstalled = (QAccessible::installFactory(upDownAccessible), true);
  Q_UNUSED(accessibleInstalled);
  setFocusPolicy(Qt::NoFocus);
  connect(&repeat_, &QTimer::timeout, this, &UpDown::repeatStep);
}

void UpDown::setRange(std::int16_t min, std::int16_t max) {
  min_ = min;
  // A maximum below the minimum collapses the range, so (5, 2) becomes 5 to 5; std::clamp is
  // undefined for reversed bounds.
  max_ = std::max(min, max);
  setPosition(position_);
}

void UpDown::setIncrement(int increment) { increment_ = increment; }

void UpDown::setPageStep(int pageStep) { pageStep_ = pageStep; }

void UpDown::setPosition(int position) {
  const std::int16_t previous = position_;
  // Clamped as int before narrowing: 32760 + 100 would otherwise wrap to a negative position.
  position_ = static_cast<std::int16_t>(std::clamp(position, int{min_}, int{max_}));
  // Repaints even if the position is unchanged, since a new range can enable or disable an arrow.
  update();
  if (position_ != previous) {
    QAccessibleValueChangeEvent changed(this, int{position_});
    QAccessible::updateAccessibility(&changed);
  }
}

bool UpDown::canStep(Button button) const {
  return button == Button::Next ? position_ < max_ : position_ > min_;
}

bool UpDown::step(Button button) { return stepBy(button, increment_); }

bool UpDown::stepBy(Button button, int amount) {
  if (!canStep(button)) {
    return false;
  }
  const int delta = button == Button::Next ? amount : -amount;
  const int previous = position_;
  setPosition(previous + delta);
  // A shortened step still counts: from 295 with a maximum of 300, an amount of 10 moves to 300
  // and emits clicked.
  if (position_ == previous) {
    return false;
  }
  emit clicked(button);
  return true;
}

void UpDown::takeKeysFrom(QWidget* field) { field->installEventFilter(this); }

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // False lets the field handle the key itself, so ordinary typing still reaches it.
    return stepByKey(*static_cast<QKeyEvent*>(event));
  }
  if (event->type() == QEvent::Wheel) {
    stepByWheel(static_cast<QWheelEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Returns whether the key is a step key, unmodified; a step key at a bound is used up and
// moves nothing.
bool UpDown::stepByKey(const QKeyEvent& key) {
  const std::optional<Button> arrow = arrowOfKey(key.key());
  // The keypad flag is ignored, so arrow keys that carry it step too.
  if (!arrow || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  const bool page = key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown;
  stepBy(*arrow, page ? pageStep_ : increment_);
  return true;
}

void UpDown::wheelEvent(QWheelEvent* event) { stepByWheel(event); }

// One step per whole notch turned; a high-resolution wheel adds up its smaller turns.
void UpDown::stepByWheel(QWheelEvent* event) {
  event->accept();
  // Undoes the system's inverted scrolling, so the direction follows the wheel itself. Three turns
  // of 50 add up to 150: one step, with 30 carried over.
  wheelRemainder_ += event->inverted() ? -event->angleDelta().y() : event->angleDelta().y();
  while (std::abs(wheelRemainder_) >= kWheelNotch) {
    const Button arrow = wheelRemainder_ > 0 ? Button::Next : Button::Prev;
    // The notch is spent before the step and even at a bound, so turning against the bound stores
    // nothing up.
    wheelRemainder_ += arrow == Button::Next ? -kWheelNotch : kWheelNotch;
    step(arrow);
  }
}

QRect UpDown::arrowRect(Button button) const {
  // An odd height gives the spare pixel to the lower arrow: 21 splits into 10 and 11, without a
  // gap.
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
  // The first wait is the longer threshold; repeatStep then switches to the repeat rate.
  repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
  update();
  // Steps last, because a clicked handler may hide the control: release() then stops a timer that
  // is already running, and nothing restarts it.
  step(*held_);
}

void UpDown::mouseMoveEvent(QMouseEvent* event) {
  if (!held_) {
    return;
  }
  // Leaving the arrow pauses the stepping but not the timer, so coming back with the button down
  // resumes it.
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

// A control hidden during a press may never get the mouse release, and the timer would keep
// stepping.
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
  // An empty `held_` equals neither button, so with nothing held both arrows are drawn raised.
  const bool sunken = held_ == button && heldUnderCursor_;
  panel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &panel, &painter, this);

  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = panel.rect;
  // At a bound only the arrow symbol is greyed; its panel keeps the widget's own state. The state
  // flag and the palette group are both set, as styles may read either.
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
