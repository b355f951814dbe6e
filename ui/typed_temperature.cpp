// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/typed_temperature.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QToolTip>

#include "calc/window_choices.h"

namespace ui {

// Lets a read-only field be typed into through an event filter: the first typing key lifts
// read-only, Enter parses the text and hands a valid number to `apply_`, and Escape or a lost
// focus puts `shown_` back. The field's own read-only flag is the record of whether typing is
// under way. A valid Enter leaves the field editable; showApplied, called with the applied text,
// ends the typing.
TypedTemperature::TypedTemperature(Edit* field, std::function<void(int)> apply)
    : QObject(field), field_(field), apply_(std::move(apply)) {
  field_->installEventFilter(this);
}

void TypedTemperature::showApplied(const QString& text) {
  shown_ = text;
  restore();
}

QString TypedTemperature::faultTemplate(calc::TemperatureFault fault) {
  switch (fault) {
    case calc::TemperatureFault::Empty:
      return tr("Type a temperature in kelvin, from %1 to %2, then press Enter.");
    case calc::TemperatureFault::NotWholeNumber:
      return tr("Type a whole number of kelvin, digits only, from %1 to %2.");
    case calc::TemperatureFault::BelowRange:
      return tr("The lowest temperature is %1 K.");
    case calc::TemperatureFault::AboveRange:
      // Names %2 alone: QString::arg would put its first value, the lowest temperature, into this
      // place.
      return tr("The highest temperature is %2 K.");
    case calc::TemperatureFault::None:
      break;
  }
  return {};
}

QString TypedTemperature::keptTemplate() { return tr("The temperature stays at %1 K."); }

bool TypedTemperature::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    restore();
  } else if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (field_->isReadOnly() && startsTyping(key)) {
      // The key is not used up here; it goes on to the field, which is editable by then and enters
      // it.
      beginTyping(key);
    } else if (!field_->isReadOnly() &&
               (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
      applyTyped();
      return true;
    } else if (!field_->isReadOnly() && key.key() == Qt::Key_Escape) {
      restore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// A digit, Backspace, Delete or a paste; a key with Ctrl, Alt or Meta is a shortcut instead.
bool TypedTemperature::startsTyping(const QKeyEvent& key) const {
  // Comes before the modifier test, which would turn Ctrl+V away as a shortcut.
  if (key.matches(QKeySequence::Paste)) {
    return true;
  }
  if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return false;
  }
  const QString text = key.text();
  return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete ||
         (text.size() == 1 && text.front().isPrint() && !text.front().isSpace());
}

// A character typed into the shown temperature starts a new number, as on a calculator;
// Backspace, Delete and a paste edit what is there.
void TypedTemperature::beginTyping(const QKeyEvent& key) {
  // With 300 shown, typing 7 leaves 7; with only the 00 selected it gives 37, as an existing
  // selection is kept.
  if (!key.text().isEmpty() && key.text().front().isPrint() && !field_->hasSelectedText()) {
    field_->selectAll();
  }
  field_->setReadOnly(false);
}

void TypedTemperature::applyTyped() {
  // Held in a named variable because the string_view below points into its bytes.
  const QByteArray typed = field_->text().trimmed().toUtf8();
  const calc::TemperatureReading reading =
      calc::ReadTemperature(std::string_view(typed.constData(), std::size_t(typed.size())));
  if (reading.fault != calc::TemperatureFault::None) {
    // Not every reason names both ends of the range, so the places are filled by hand.
    mark(faultTemplate(reading.fault)
             .replace(QLatin1String("%1"), QString::number(calc::kLowestTemperature))
             .replace(QLatin1String("%2"), QString::number(calc::kHighestTemperature)) +
         QLatin1Char(' ') + keptTemplate().arg(shown_));
    // The field stays editable with the rejected text in it, ready to be corrected.
    return;
  }
  apply_(reading.temperature);
}

void TypedTemperature::restore() {
  field_->setText(shown_);
  field_->setReadOnly(true);
  // Only a marked field has saved texts; without this test, empty strings could replace its own
  // tooltip.
  if (field_->isMarked()) {
    field_->setMarked(false);
    field_->setToolTip(toolTip_);
    field_->setAccessibleDescription(description_);
    QToolTip::hideText();
  }
}

void TypedTemperature::mark(const QString& reason) {
  // A second fault in a row must not save the first reason as the field's own tooltip.
  if (!field_->isMarked()) {
    toolTip_ = field_->toolTip();
    description_ = field_->accessibleDescription();
    field_->setMarked(true);
  }
  field_->setToolTip(reason);
  field_->setAccessibleDescription(reason);
  QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), reason, field_);
}

}  // namespace ui
