// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// Adds keyboard, wheel and focus behaviour to existing widgets by means of event filters. The
// public functions, apart from fitWithin(), each create a small QObject and install it on the
// widgets concerned or on the whole application. The filter is a child of the widget or owner it
// serves, so it is deleted with it and Qt then stops calling it. A filter that returns true uses
// the event up; false lets it go on to its receiver. fitWithin() is plain rectangle arithmetic and
// shares nothing with the filters.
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
    // The numeric keypad's Enter carries KeypadModifier, so that one is masked out. Enter with
    // Ctrl, Shift or Alt is left to the button and its parents.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    // A held key sends repeats. They are used up without a click, so holding Enter presses the
    // button once.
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
    // Takes over only a mainly vertical turn in a view whose vertical bar has no range. A delta of
    // (0, 120) qualifies; (120, 120) does not and gets the view's usual handling.
    if (std::abs(delta.y()) <= std::abs(delta.x()) || down->minimum() != down->maximum()) {
      return false;
    }
    // As far as a vertical view would scroll; a turn the picture cannot follow (at one of its
    // ends) goes on to the enclosing views as usual.
    QScrollBar* across = area_->horizontalScrollBar();
    const int before = across->value();
    // With 3 wheel lines and a single step of 20, a notch down (-120) adds 120 * 3 * 20 / 120 = 60
    // to the value. The division comes last because dividing first would turn any delta smaller
    // than a notch into 0. setValue() keeps the result within the bar's range.
    across->setValue(before - delta.y() * QApplication::wheelScrollLines() * across->singleStep() /
                                  kWheelNotch);
    return across->value() != before;
  }

 private:
  QAbstractScrollArea* area_;
};

// Installed on the application, since the focus can land on any control in the area, including one
// added later. It only watches: the event always goes on to its receiver.
class FocusInView : public QObject {
 public:
  explicit FocusInView(QScrollArea* area) : QObject(area), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An application filter sees events for objects of every kind, so isWidgetType() must come
    // before the cast to QWidget.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && followsTheKeyboard(event)) {
      auto* widget = static_cast<QWidget*>(watched);
      if (area_->widget() != nullptr && area_->widget()->isAncestorOf(widget)) {
        area_->ensureWidgetVisible(widget);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Tab, Backtab, shortcuts and a plain setFocus(), whose reason is OtherFocusReason, fall under
  // the default and scroll.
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

  // Goes over the whole group, because a new choice toggles two buttons and both policies must
  // change. StrongFocus accepts Tab and click, ClickFocus only the click. One button has to be
  // checked for Tab to reach the group.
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
    // Calling event() directly bypasses the filters, so the button finishes its own focus handling
    // first and apply() has the last word on the policies. Returning true then prevents a second
    // delivery.
    watched->event(event);
    apply();
    return true;
  }

 private:
  QList<QRadioButton*> buttons_;
};

class SidewaysKeys : public QObject {
 public:
  explicit SidewaysKeys(QScrollBar* bar) : QObject(bar), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad bit is ignored because the numeric keypad's arrows carry it, as do the ordinary
    // arrow keys on macOS.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    const QAbstractSlider::SliderAction action = actionFor(key->key());
    if (action == QAbstractSlider::SliderNoAction) {
      return false;
    }
    // The action uses the bar's own step sizes and stops at its ends. The key counts as used even
    // when the bar cannot move, so the bar's own key handling never sees it.
    bar_->triggerAction(action);
    return true;
  }

 private:
  static QAbstractSlider::SliderAction actionFor(int key) {
    switch (key) {
      case Qt::Key_Left:
        return QAbstractSlider::SliderSingleStepSub;
      case Qt::Key_Right:
        return QAbstractSlider::SliderSingleStepAdd;
      case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
      case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
      case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
      case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
      default:
        return QAbstractSlider::SliderNoAction;
    }
  }

  QScrollBar* bar_;
};

// Up and Down on a push button inside the area, and Home and End that reach the area unused,
// passed on by the focused control.
class UnusedKeysScroll : public QObject {
 public:
  explicit UnusedKeysScroll(QScrollArea* area) : QObject(area), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    QScrollBar* down = area_->verticalScrollBar();
    // The area itself is the receiver once the focused control has ignored the key and Qt has
    // passed it up through the parents. A text field that uses Home or End therefore keeps them.
    if (watched == area_ && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
      down->setValue(key->key() == Qt::Key_Home ? down->minimum() : down->maximum());
      return true;
    }
    // This must act before the button gets the key, because a button uses Up and Down to move the
    // focus. Push buttons outside the area's content are left alone.
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && modifiers == Qt::NoModifier &&
        qobject_cast<QPushButton*>(watched) != nullptr && area_->widget() != nullptr &&
        area_->widget()->isAncestorOf(static_cast<QWidget*>(watched))) {
      down->triggerAction(key->key() == Qt::Key_Up ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
      return true;
    }
    return false;
  }

 private:
  QScrollArea* area_;
};

// Sets the window's keyboard-focus attribute, by which the style draws the focus cue, at the
// first key pressed in it that is more than a modifier.
class FocusCueOnKeys : public QObject {
 public:
  explicit FocusCueOnKeys(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // While the attribute is set, the filter has nothing left to do and the remaining tests are
    // skipped.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        !window_->testAttribute(Qt::WA_KeyboardFocusChange) && !onlyAModifier(event)) {
      auto* widget = static_cast<QWidget*>(watched);
      // A dialog is a window of its own, so keys pressed there do not switch on the cue here.
      if (widget->window() == window_) {
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
        // Requests a repaint so that the cue appears with this key and not at some later paint.
        // There may be no focus widget yet.
        if (QWidget* focus = window_->focusWidget()) {
          focus->update();
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // Shift or Ctrl alone often accompanies a mouse click, so it does not count as keyboard use. The
  // Tab of Shift+Tab does.
  static bool onlyAModifier(const QEvent* event) {
    switch (static_cast<const QKeyEvent*>(event)->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_AltGr:
      case Qt::Key_Meta:
        return true;
      default:
        return false;
    }
  }

  QWidget* window_;
};

}  // namespace

void moveSidewaysByKeys(QScrollBar* bar) { bar->installEventFilter(new SidewaysKeys(bar)); }

void scrollByUnusedKeys(QScrollArea* area) { qApp->installEventFilter(new UnusedKeysScroll(area)); }

// Qt asks the application's filters newest first and stops at one that returns true. An Up or Down
// that scrollByUnusedKeys() uses on a push button thus reaches this filter only if this one was
// installed later.
void showFocusCueOnceKeysAreUsed(QWidget* window) {
  qApp->installEventFilter(new FocusCueOnKeys(window));
}

void keepCheckedRadioButtonsAsTabStops(QObject* owner,
                                       std::initializer_list<QRadioButton*> buttons) {
  auto* rule = new CheckedRadioTabStops(owner, buttons);
  // toggled reports changes only, so the initial state has to be applied once by hand.
  rule->apply();
  for (QRadioButton* button : buttons) {
    QObject::connect(button, &QAbstractButton::toggled, rule, &CheckedRadioTabStops::apply);
    button->installEventFilter(rule);
  }
}

void pressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterPresses(button)); }

void scrollSidewaysByWheel(QAbstractScrollArea* area) {
  // Wheel events arrive at the viewport, where the area already has a filter of its own. The one
  // installed later runs first and can take the turn before the area does.
  area->viewport()->installEventFilter(new SidewaysWheel(area));
}

void keepFocusInView(QScrollArea* area) { qApp->installEventFilter(new FocusInView(area)); }

// The size is cut down first, which keeps the upper bound of each clamp from falling below the
// lower one, as std::clamp requires. For an area from 0 with width 1024, a wanted left of 900 and
// width of 300 gives a bound of 1024 - 300 = 724, so the left becomes 724. The sums use left() +
// width() because QRect::right() is one less than that.
QRect fitWithin(const QRect& wanted, const QRect& area) {
  const QSize size = wanted.size().boundedTo(area.size());
  const int left =
      std::clamp(wanted.left(), area.left(), area.left() + area.width() - size.width());
  const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - size.height());
  return QRect(QPoint(left, top), size);
}

}  // namespace ui
