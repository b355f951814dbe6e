// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives the running window as the user does, for the Qt tests and the benchmarks.

#include <QStringList>
#include <QTest>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/up_down.h"

namespace test {

// A left click in the middle of one arrow of the spin control.
inline void clickArrow(TForm1& form, ui::UpDown::Button button) {
  QTest::mouseClick(form.UpDown1, Qt::LeftButton, Qt::NoModifier,
                    form.UpDown1->arrowRect(button).center());
}

// Collects the errors the program reports into `errors`, emptied first, in place of its error
// box.
inline void collectReportedErrors(QStringList& errors) {
  errors.clear();
  static_cast<Application*>(QCoreApplication::instance())
      ->setErrorReporter([&errors](const QString& message) { errors << message; });
}

}  // namespace test
