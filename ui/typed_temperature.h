// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Typing into the temperature field. The field shows the temperature read-only until the user
// types into it (a digit, Backspace, Delete or a paste); Enter then applies a whole number of
// kelvin within the range through `apply`, and anything else keeps the temperature, marks the
// field and says why in its tooltip and to assistive technology. Escape, or the focus leaving
// the field, restores the shown temperature. The step keys and the wheel step as before.

#include <QObject>
#include <QString>
#include <functional>

#include "calc/temperature_text.h"
#include "ui/controls.h"

namespace ui {

class TypedTemperature : public QObject {
  Q_OBJECT

 public:
  TypedTemperature(Edit* field, std::function<void(int)> apply);

  // Shows `text`, the temperature a cycle has just applied, and ends any typing.
  void showApplied(const QString& text);

  // Why a typed text is not applied, with %1 for the lowest and %2 for the highest temperature,
  // translated; the temperature shown remains.
  static QString faultTemplate(calc::TemperatureFault fault);
  // The sentence after it, with %1 for the temperature that remains, translated.
  static QString keptTemplate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool startsTyping(const QKeyEvent& key) const;
  void beginTyping(const QKeyEvent& key);
  void applyTyped();
  void restore();
  void mark(const QString& reason);

  Edit* field_;
  std::function<void(int)> apply_;
  QString shown_;  // the temperature the last cycle applied
  // The field's own tooltip and description, while a reason stands in for them.
  QString toolTip_;
  QString description_;
};

}  // namespace ui
