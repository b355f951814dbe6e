// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's event handlers and their bindings. Handlers keep no state: they set a
// control or the scaling mode and, where the temperature or the scaling changes, hand over
// to a recalculation.

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "calc/calculator.h"
#include "calc/window_choices.h"
#include "ui/application.h"
#include "ui/decimal_separator.h"
#include "ui/form1.h"
#include "ui/plot_view/plot_view.h"
#include "ui/typed_temperature.h"
#include "ui/window_system.h"

namespace {

using calc::kLargeStep;
using calc::kLightBulb;
using calc::kMediumStep;
using calc::kProxima;
using calc::kRegulus;
using calc::kSmallStep;
using calc::kSun;

// Every handler runs guarded: an error escaping it is shown in the error box and the event
// loop goes on. Outputs the handler had not yet written keep their values.
template <typename Sender, typename Signal>
void bind(Sender* sender, Signal signal, TForm1* form, void (TForm1::*handler)()) {
  QObject::connect(sender, signal, form,
                   [form, handler] { Application::runGuarded([&] { (form->*handler)(); }); });
}

// Runs `handler` when `button` becomes checked, by mouse or keyboard; a click on the button
// that is already checked, and the unchecking of the other buttons, run nothing.
void bindChecked(QRadioButton* button, TForm1* form, void (TForm1::*handler)()) {
  QObject::connect(button, &QAbstractButton::toggled, form, [form, handler](bool checked) {
    if (checked) {
      Application::runGuarded([&] { (form->*handler)(); });
    }
  });
}

}  // namespace

void TForm1::bindHandlers() {
  connect(UpDown1, &ui::UpDown::clicked, this, [this](ui::UpDown::Button button) {
    Application::runGuarded([&] { UpDown1Click(button); });
  });
  bindChecked(RadioButton1, this, &TForm1::RadioButton1Click);
  bindChecked(RadioButton2, this, &TForm1::RadioButton2Click);
  bindChecked(RadioButton5, this, &TForm1::RadioButton5Click);
  bindChecked(RadioButton3, this, &TForm1::RadioButton3Click);
  bindChecked(RadioButton4, this, &TForm1::RadioButton4Click);
  bind(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  bind(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  bind(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  bind(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
  bind(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
  bind(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
  bind(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  // Escape closes the information panel as "close" does; the key is live only while the
  // panel is shown.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), Panel6);
  escape->setContext(Qt::WindowShortcut);
  bind(escape, &QShortcut::activated, this, &TForm1::Button6Click);
  typedTemperature_ = new ui::TypedTemperature(Edit1, [this](int temperature) {
    Application::runGuarded([&] { choosePreset(temperature); });
  });
}

// Remembers, for "close", the control that had the focus before "Info" took it.
void TForm1::trackFocusBeforeInfo() {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && now != Button5 && isAncestorOf(now)) {
      lastFocusBesideInfo_ = now;
    }
  });
}

// After "close", the focus goes back to where it was before "Info", or to "Sun" where that
// control can no longer take it from the keyboard. A focus the user has meanwhile moved to a
// covered control stays there.
void TForm1::returnFocusAfterInfo() {
  QWidget* target = focusBeforeInfo_;
  if (target == nullptr || !target->isVisible() || !target->isEnabled() ||
      !(target->focusPolicy() & Qt::TabFocus)) {
    target = Button1;
  }
  target->setFocus(Qt::OtherFocusReason);
}

// An error in the start-up sequence is reported like one in any handler, and the window
// is still created and shown.
void TForm1::runFormCreate() {
  Application::runGuarded([this] { FormCreate(); });
}

// The calculator is set up before the plotter is taken, so that it stands even where the
// plotter's set-up failed: the controls then still compute, and only the curve is missing.
void TForm1::FormCreate() {
  calc::InitCalculator(calculator_, *this);
  plot_->takePlotter();
  Recalculate();
}

// The focus that comes with the window's activation; on a small screen it scrolls nothing.
void TForm1::FormActivate() { Button1->setFocus(Qt::ActiveWindowFocusReason); }

void TForm1::Recalculate() { calc::Recalculate(calculator_, *this); }

void TForm1::UpDown1Click(ui::UpDown::Button) { calc::RecalculateArrowStep(calculator_, *this); }

void TForm1::RadioButton1Click() {
  if (RadioButton1->isChecked()) {
    UpDown1->setIncrement(kSmallStep);
  }
}

void TForm1::RadioButton2Click() {
  if (RadioButton2->isChecked()) {
    UpDown1->setIncrement(kMediumStep);
  }
}

void TForm1::RadioButton5Click() {
  if (RadioButton5->isChecked()) {
    UpDown1->setIncrement(kLargeStep);
  }
}

// Both scaling handlers read the "on" button: it decides the mode either way.
void TForm1::applyScalingSwitch() {
  calculator_.AutoScale = RadioButton3->isChecked();
  Recalculate();
}

void TForm1::RadioButton3Click() { applyScalingSwitch(); }

void TForm1::RadioButton4Click() { applyScalingSwitch(); }

void TForm1::choosePreset(int temperature) {
  UpDown1->setPosition(temperature);
  Recalculate();
}

void TForm1::Button1Click() { choosePreset(kSun); }

void TForm1::Button3Click() { choosePreset(kProxima); }

void TForm1::Button4Click() { choosePreset(kRegulus); }

void TForm1::Button7Click() { choosePreset(kLightBulb); }

// The information panel opens at its top, with its title in view, however far down the window
// was scrolled on a small screen.
void TForm1::Button5Click() {
  if (!Panel6->isVisible()) {
    focusBeforeInfo_ = lastFocusBesideInfo_;
  }
  Panel6->show();
  scroller_->verticalScrollBar()->setValue(scroller_->verticalScrollBar()->minimum());
}

void TForm1::Button6Click() {
  const QWidget* focus = QApplication::focusWidget();
  const bool focusOnInfo =
      Panel6->isVisible() && (focus == nullptr || focus == Button5 || Panel6->isAncestorOf(focus));
  Panel6->hide();
  if (focusOnInfo) {
    returnFocusAfterInfo();
  }
}

// Closing the main window ends the event loop once the running handler has returned.
void TForm1::Button2Click() { close(); }

// The first activation of the shown window moves the focus to "Sun"; later activations
// leave the focus where the user had it.
bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
  }
  return handled;
}

// The first show of the maximised window where no window manager runs (a bare X server, a
// kiosk): nobody would maximise it, and it would open at its restored bounds, mostly off the
// screen. It takes the screen's available area itself instead.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) {
    return;
  }
  shown_ = true;
  if ((windowState() & Qt::WindowMaximized) && screen() != nullptr && !ui::windowManagerRunning()) {
    setWindowState(Qt::WindowNoState);
    setGeometry(screen()->availableGeometry());
  }
}

// A change of the user's regional settings takes effect at the next recalculation. A window
// restored on the screen from the maximised state is fitted to the screen, now and once more
// after the window system has placed it.
void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    separator_ = decimalSeparatorOf(QLocale());
  }
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isVisible() && (before & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
      fitRestoredWindowToScreen();
      QTimer::singleShot(0, this, &TForm1::fitRestoredWindowToScreen);
    }
  }
}
