// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

constexpr int kWheelNotch = 120;  // [1/8°] one notch of a standard mouse wheel

class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QAbstractButton* button) : QObject(button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    if (!key->isAutoRepeat()) {
      button_->click();
    }
    return true;
  }

 private:
  QAbstractButton* button_;
};

class SidewaysWheel : public QObject {
 public:
  explicit SidewaysWheel(QAbstractScrollArea* area) : QObject(area), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) {
      return QObject::eventFilter(watched, event);
    }
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    const QScrollBar* down = area_->verticalScrollBar();
    if (std::abs(delta.y()) <= std::abs(delta.x()) || down->minimum() != down->maximum()) {
      return false;
    }
    // As far as a vertical view would scroll; a turn the picture cannot follow (at one of its
    // ends) goes on to the enclosing views as usual.
    QScrollBar* across = area_->horizontalScrollBar();
    const int before = across->value();
    across->setValue(before - delta.y() * QApplication::wheelScrollLines() * across->singleStep() /
                                  kWheelNotch);
    return across->value() != before;
  }

 private:
  QAbstractScrollArea* area_;
};

class FocusInView : public QObject {
 public:
  explicit FocusInView(QScrollArea* area) : QObject(area), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && followsTheKeyboard(event)) {
      auto* widget = static_cast<QWidget*>(watched);
      if (area_->widget() != nullptr && area_->widget()->isAncestorOf(widget)) {
        area_->ensureWidgetVisible(widget);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool followsTheKeyboard(const QEvent* event) {
    switch (static_cast<const QFocusEvent*>(event)->reason()) {
      case Qt::MouseFocusReason:
      case Qt::ActiveWindowFocusReason:
      case Qt::PopupFocusReason:
        return false;
      default:
        return true;
    }
  }

  QScrollArea* area_;
};

// Qt makes a radio button that takes the focus its group's tab stop, checked or not; this
// filter lets the button take the focus first and then restores the rule.
class CheckedRadioTabStops : public QObject {
 public:
  CheckedRadioTabStops(QObject* parent, std::initializer_list<QRadioButton*> buttons)
      : QObject(parent), buttons_(buttons) {}

  void apply() const {
    for (QRadioButton* button : buttons_) {
      button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) {
      return QObject::eventFilter(watched, event);
    }
    watched->event(event);
    apply();
    return true;
  }

 private:
  QList<QRadioButton*> buttons_;
};

}  // namespace

void keepCheckedRadioButtonsAsTabStops(QObject* owner,
                                       std::initializer_list<QRadioButton*> buttons) {
  auto* rule = new CheckedRadioTabStops(owner, buttons);
  rule->apply();
  for (QRadioButton* button : buttons) {
    QObject::connect(button, &QAbstractButton::toggled, rule, &CheckedRadioTabStops::apply);
    button->installEventFilter(rule);
  }
}

void pressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterPresses(button)); }

void scrollSidewaysByWheel(QAbstractScrollArea* area) {
  area->viewport()->installEventFilter(new SidewaysWheel(area));
}

void keepFocusInView(QScrollArea* area) { qApp->installEventFilter(new FocusInView(area)); }

QRect fitWithin(const QRect& wanted, const QRect& area) {
  const QSize size = wanted.size().boundedTo(area.size());
  const int left =
      std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
  return QRect(QPoint(left, top), size);
}

}  // namespace ui
